/*
 * Collects the results of one draw, allies in a list in the order drawn and currencies as sums,
 * and works out which ally is shown first. The start index is updated as allies are added, so the
 * list is rotated only when a reader asks for the showing order.
 */
#include "rewards/gacha/gacha_view_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"

namespace Tarnwick {

using namespace Engine;

void GachaViewData::AddAllyResultData(IGachaResultData& result) {
    const IAllyInst* ally = AllyManagementManager::GetAlly(result.RewardId());
    // The strict comparison keeps the earliest of equals: Rare, Epic, Epic, Common gives index 1
    // and the showing order Epic, Epic, Common, Rare. An id without an ally is still stored but
    // does not move the index.
    if (ally && ally->RarityType() > _highestRarity) {
        _highestRarity = ally->RarityType();
        _firstShowingAllyIdx = static_cast<int>(_allyDatas.size());
    }
    _allyDatas.push_back(result);
}

void GachaViewData::AddCurrencyResultData(IGachaResultData& result) {
    if (result.Type() != EGachaResultType::Currency) {
        Log::Error(Text::Format("Type of Gacha Result is not Currency. Type: {0}", result.Type()));
    } else if (const auto currency = EnumFromNumber<ECurrencyType>(result.RewardId())) {
        _currencyAmountDict[*currency] += result.RewardAmount();
    } else {
        Log::Error(Text::Format("CurrencyType is not defined. CurrencyType: {0}", result.RewardId()));
    }
}

std::vector<GachaResultData> GachaViewData::GetAllysInShowingOrder() const {
    std::vector<GachaResultData> allies = _allyDatas;
    // With no allies the index is still 0, so an empty list comes back empty.
    std::ranges::rotate(allies, allies.begin() + _firstShowingAllyIdx);
    return allies;
}

int GachaViewData::GetAmount(ECurrencyType currencyType) const {
    const auto found = _currencyAmountDict.find(currencyType);
    return found != _currencyAmountDict.end() ? found->second : 0;
}

}  // namespace Tarnwick
