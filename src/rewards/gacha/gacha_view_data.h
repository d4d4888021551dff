#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/kinds/ally_rarity_type.h"
#include "rewards/gacha/gacha_result_data.h"

namespace Tarnwick {

/// What one presentation shows.
class GachaViewData {
public:
    int EggId = -1;
    std::function<void()> OnHideCallback;

    void AddAllyResultData(IGachaResultData& result);
    /// Amounts of one currency are summed.
    void AddCurrencyResultData(IGachaResultData& result);

    /// The first ally of the highest rarity.
    int FirstShowingAllyIdx() const { return _firstShowingAllyIdx; }
    /// In the order drawn.
    const std::vector<GachaResultData>& GetAllys() const { return _allyDatas; }
    /// From `FirstShowingAllyIdx` on, wrapping round.
    std::vector<GachaResultData> GetAllysInShowingOrder() const;
    int GetAmount(ECurrencyType currencyType) const;

private:
    std::vector<GachaResultData> _allyDatas;
    int _firstShowingAllyIdx = 0;
    EAllyRarityType _highestRarity = EAllyRarityType::Common;
    std::map<ECurrencyType, int> _currencyAmountDict;
};

}  // namespace Tarnwick
