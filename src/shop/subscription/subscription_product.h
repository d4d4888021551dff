#pragma once

#include <memory>
#include <vector>

#include "data/kinds/store_kinds.h"

namespace Tarnwick {

class SubscriptionRewardData;

/// One thing that a subscription grants.
class ISubscriptionRewardItem {
public:
    virtual ~ISubscriptionRewardItem() = default;

    virtual int Id() const = 0;
    virtual EProductName ProductName() const = 0;
    virtual ESubscriptionRewardType RewardType() const = 0;
    /// The id of the `SubscriptionCurrencyData` row, or of the buff.
    virtual int Value() const = 0;
    virtual int Amount() const = 0;
};

/// A subscription on sale. It lives as long as the runtime.
class ISubscriptionProduct {
public:
    using Rewards = std::vector<const ISubscriptionRewardItem*>;

    virtual ~ISubscriptionProduct() = default;

    virtual EProductName ProductName() const = 0;
    /// The id of its `IAPProduct` row.
    virtual int CostId() const = 0;
    virtual const Rewards& ImmdiatelyRewards() const = 0;
    /// Only the first is ever paid.
    virtual const Rewards& DailyRewards() const = 0;

    Rewards GetImmdiatelyRewardDatasByType(ESubscriptionRewardType type) const;
    Rewards GetDailyRewardDatasByType(ESubscriptionRewardType type) const;
    bool HasImmdiatelyReward(ESubscriptionRewardType type) const {
        return !GetImmdiatelyRewardDatasByType(type).empty();
    }
};

/// A `SubscriptionRewardData` row as part of one product.
class SubscriptionRewardItem final : public ISubscriptionRewardItem {
public:
    SubscriptionRewardItem(EProductName productName, const SubscriptionRewardData& rawData)
        : _productName(productName), _rawData(rawData) {}

    int Id() const override;
    EProductName ProductName() const override { return _productName; }
    ESubscriptionRewardType RewardType() const override;
    int Value() const override;
    int Amount() const override;

private:
    EProductName _productName;
    const SubscriptionRewardData& _rawData;
};

/// A subscription as the tables describe it. What they lack is logged and left empty.
class SubscriptionProduct final : public ISubscriptionProduct {
public:
    SubscriptionProduct(int immediateRewardGroup, int dailyRewardGroup, int costId);

    EProductName ProductName() const override { return _productName; }
    int CostId() const override { return _costId; }
    const Rewards& ImmdiatelyRewards() const override { return _immediateRewards; }
    const Rewards& DailyRewards() const override { return _dailyRewards; }

private:
    bool TryAddRewards(Rewards& rewards, int group);

    EProductName _productName = EProductName::Unknown;
    int _costId;
    std::vector<std::unique_ptr<SubscriptionRewardItem>> _items;
    Rewards _immediateRewards;
    Rewards _dailyRewards;
};

}  // namespace Tarnwick
