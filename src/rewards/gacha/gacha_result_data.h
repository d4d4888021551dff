#pragma once

#include <map>
#include <optional>

#include "data/kinds/currency_type.h"
#include "engine/core/enum.h"

namespace Tarnwick {

/// What one result of a draw holds.
enum class EGachaResultType : int { None = 0, Ally = 1, Currency = 2 };
ENGINE_ENUM(EGachaResultType, None, Ally, Currency)

/// One result of a draw: cards of an ally, or an amount of a currency. A value that cannot be changed.
class GachaResultData {
public:
    GachaResultData(EGachaResultType type, int rewardId, int amount)
        : _type(type), _rewardId(rewardId), _rewardAmount(amount) {}

    EGachaResultType Type() const { return _type; }
    /// An ally's id or an `ECurrencyType`.
    int RewardId() const { return _rewardId; }
    int RewardAmount() const { return _rewardAmount; }

private:
    EGachaResultType _type;
    int _rewardId;
    int _rewardAmount;
};

/// A result as its readers hold it.
using IGachaResultData = const GachaResultData;

/// The ally that is offered after a draw, with its prices. An empty one offers nothing.
class GachaBonusData {
public:
    GachaBonusData() = default;
    explicit GachaBonusData(const GachaResultData& result) : _resultData(result) {}

    const std::optional<GachaResultData>& ResultData() const { return _resultData; }
    EGachaResultType Type() const { return _resultData ? _resultData->Type() : EGachaResultType::None; }
    int Id() const { return _resultData ? _resultData->RewardId() : -1; }
    int Amount() const { return _resultData ? _resultData->RewardAmount() : 0; }

    /// 0 for a currency in which it is not sold.
    int GetCost(ECurrencyType type) const;
    /// A second price in one currency is refused.
    void AddCostData(ECurrencyType type, int cost);

private:
    std::optional<GachaResultData> _resultData;
    std::map<ECurrencyType, int> _costDict;
};

}  // namespace Tarnwick
