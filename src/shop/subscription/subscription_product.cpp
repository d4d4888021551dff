/*
 * Builds a subscription from table rows and filters its rewards by type. The constructor reads the
 * store row first and then turns two reward groups into items. One list owns the items, and the
 * two reward lists point into it.
 */
#include "shop/subscription/subscription_product.h"

#include "data/records/subscription_records.h"
#include "data/statics/data_base.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {
namespace {

using Rewards = ISubscriptionProduct::Rewards;

constexpr Quillane::LogClassPrinter LOG("SubscriptionProduct", "aa2904");

// The list is taken by value, so the filter works on a copy and the product's own list stays
// whole. The order is kept.
Rewards OfType(Rewards rewards, ESubscriptionRewardType type) {
    std::erase_if(rewards, [type](const ISubscriptionRewardItem* reward) { return reward->RewardType() != type; });
    return rewards;
}

}  // namespace

Rewards ISubscriptionProduct::GetImmdiatelyRewardDatasByType(ESubscriptionRewardType type) const {
    return OfType(ImmdiatelyRewards(), type);
}

Rewards ISubscriptionProduct::GetDailyRewardDatasByType(ESubscriptionRewardType type) const {
    return OfType(DailyRewards(), type);
}

int SubscriptionRewardItem::Id() const {
    return _rawData.id;
}

ESubscriptionRewardType SubscriptionRewardItem::RewardType() const {
    return _rawData.RewardType();
}

int SubscriptionRewardItem::Value() const {
    return _rawData.Value();
}

int SubscriptionRewardItem::Amount() const {
    return _rawData.Amount();
}

SubscriptionProduct::SubscriptionProduct(int immediateRewardGroup, int dailyRewardGroup, int costId) : _costId(costId) {
    const auto* storeProduct = Quillane::DataBase::Get<IAPProduct>(costId);
    // The name is set before the rewards are added, because each item copies it.
    if (storeProduct) _productName = storeProduct->ProductNameEnum();
    // The first failure stops the rest: without a store row both lists stay empty, and without the
    // immediate group the daily one is not read.
    if (!storeProduct || !TryAddRewards(_immediateRewards, immediateRewardGroup) ||
        !TryAddRewards(_dailyRewards, dailyRewardGroup)) {
        LOG.Error("Error!");
    }
}

bool SubscriptionProduct::TryAddRewards(Rewards& rewards, int group) {
    const Quillane::Rows<SubscriptionRewardData>* rows = SubscriptionRewardData::GetDatas(group);
    if (!rows) return false;
    for (const SubscriptionRewardData* row : *rows) {
        // The item sits behind a unique_ptr, so its address holds when _items grows and the raw
        // pointer stays valid.
        rewards.push_back(_items.emplace_back(std::make_unique<SubscriptionRewardItem>(_productName, *row)).get());
    }
    return true;
}

}  // namespace Tarnwick
