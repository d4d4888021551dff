/*
 * Keeps the bonus offer's price in each currency, at most one per currency.
 */
#include "rewards/gacha/gacha_result_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

int GachaBonusData::GetCost(ECurrencyType type) const {
    const auto found = _costDict.find(type);
    // A currency without a price reads as 0.
    return found != _costDict.end() ? found->second : 0;
}

void GachaBonusData::AddCostData(ECurrencyType type, int cost) {
    // The first price stays; a second is logged and dropped.
    if (!_costDict.try_emplace(type, cost).second) {
        Engine::Log::Error(Engine::Text::Format("CurrencyType is already exist. CurrencyType: {0}", type));
    }
}

}  // namespace Tarnwick
