/*
 * Takes a product's price and hands over its items as two separate steps, which share the cost and
 * product rows but keep no state here. A price is routed by its currency: the wallet answers
 * before the call returns, while a video may answer later. Granting walks the items and passes
 * each to the manager for its type. One row check serves both the test of the whole product and
 * each single grant, so the two cannot disagree about which rows are usable.
 */
#include "shop/shop_trade.h"

#include "app/ads/ads_helper.h"
#include "app/analytics/analytics_helper.h"
#include "data/save/user.h"
#include "foundation/logging/log_printer.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "rewards/gacha/gacha_manager.h"
#include "rewards/reward_video.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "session/progress/user_data.h"
#include "shop/catalogue/shop_catalogue.h"
#include "shop/shop_manager.h"

namespace Tarnwick::ShopTrade {
namespace {

constexpr Quillane::LogClassPrinter LOG("ShopManager", "#e6e6fa");
constexpr int NO_EGG = -1;

/// The two rare eggs have placements of their own, and their cost groups are numbered like them.
ERewardedPlacement PlacementOf(const IShopCostData& cost) {
    // A cost in group 211 plays under DiamondRV and one in group 201 under PlatinumRV. Any other
    // group, such as 231, is logged and still gets a video, under Shop.
    if (cost.GroupId() == ShopManager::DIAMOND_EGG_PRODUCT_ID) return ERewardedPlacement::DiamondRV;
    if (cost.GroupId() == ShopManager::PLATINUM_EGG_PRODUCT_ID) return ERewardedPlacement::PlatinumRV;
    LOG.Warning("CostData의 group id {0}에 해당하는 adPlacement가 없습니다.", cost.GroupId());
    return ERewardedPlacement::Shop;
}

bool TryPayFromWallet(const IShopCostData& cost) {
    if (!ShopManager::CheckPurchasable(cost)) {
        Quillane::SimpleToastMessage::Show("Not Enough Resources");
        return false;
    }
    // The price goes in as a negative amount, so a cost of 30 changes the balance by -30. The
    // check above has to come first, so that a refusal takes nothing.
    CurrencyManager::AddCurrencyAmount(cost.CurrencyTypeEnum(), -cost.CurrencyValue());
    return true;
}

void PayWithVideo(const IShopCostData& cost, std::function<void(bool)> done) {
    if (!RewardVideo::CheckReady()) return done(false);
    // A value of 0 counts as paid without a video. Any other value costs one video, since the
    // number is not used as a count.
    if (cost.CurrencyValue() == 0) {
        LOG.Warning("CostData ID({0}) | 광고 시청 비용이 0입니다.", cost.Id());
        return done(true);
    }
    // Worked out now and captured by value, because the callback may run after this call has
    // returned and must not hold the reference to the cost.
    const ERewardedPlacement placement = PlacementOf(cost);
    AdsHelper::RewardedVideo::Show(placement, [placement, done = std::move(done)](bool isEarned) {
        done(isEarned);
        if (isEarned) AnalyticsHelper::SendADExtensionRVEvent(UserData::Level(), Engine::EnumName(placement));
    });
}

// Both hooks are called without a test, so the caller must fill both, even if one has nothing to
// do.
void EarnCurrency(ECurrencyType currency, int amount, const CurrencyHooks& hooks) {
    hooks.before();
    CurrencyManager::AddCurrencyAmount(currency, amount);
    EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(currency, false), amount,
                                  static_cast<int>(EGettingCurrencyMethod::IAP));
    hooks.after();
}

/// Each egg counts towards the pity, and the one that fulfils it is swapped for the better egg.
void EarnEggs(const IShopProductItem& item, IShopPityData* pity) {
    std::vector<int> eggIds;
    for (int egg = 0; egg < item.Amount(); ++egg) {
        // The egg is counted before the test, so the egg that reaches the limit is itself the one
        // swapped. If the second of three eggs is the only one to reach it, the list holds the
        // item's id, the pity reward's id and the item's id again. Without pity data every entry
        // is the item's id.
        if (pity) pity->UpdatePityCount();
        const bool isPity = pity && pity->CanPity();
        if (isPity) pity->ClaimReward();
        eggIds.push_back(isPity ? pity->GachaRewardId() : item.ItemId());
    }
    GachaManager::TryGacha(eggIds, item.ItemId(), true, {});
}

/// False, with the reason logged, for an item of a damaged row.
bool CanEarn(const IShopProduct& product, const IShopProductItem& item) {
    switch (item.ItemTypeEnum()) {
        case EShopProductItemType::Currency:
            // This test is what allows EarnItem to dereference the same conversion without
            // checking it again.
            if (Engine::EnumFromNumber<ECurrencyType>(item.ItemId())) return true;
            LOG.Error("지원하지 않는 재화 타입 입니다. itemId: {0},  currencyType: {1}", item.Id(), item.ItemId());
            return false;
        case EShopProductItemType::DynamicCurrency:
            if (ShopCatalogue::GetDynamicAmountData(item.ItemId())) return true;
            LOG.Error("수량 데이터가 없는 동적 재화 입니다. itemId: {0},  group: {1}", item.Id(), item.ItemId());
            return false;
        case EShopProductItemType::Unknown:
            LOG.Error("지원하지 않는 아이템 타입 입니다. productId: {0},  itemId: {1},  itemType: {2}",
                      product.ProductId(), item.Id(), item.ItemTypeEnum());
            return false;
        default: return true;
    }
}

void EarnItem(const IShopProduct& product, const IShopProductItem& item, const CurrencyHooks& hooks) {
    if (!CanEarn(product, item)) return;
    switch (item.ItemTypeEnum()) {
        case EShopProductItemType::Currency:
            EarnCurrency(*Engine::EnumFromNumber<ECurrencyType>(item.ItemId()), item.Amount(), hooks);
            break;
        case EShopProductItemType::DynamicCurrency:
            if (const ShopDynamicAmountData* row = ShopCatalogue::GetDynamicAmountData(item.ItemId())) {
                EarnCurrency(row->CurrencyType(), row->amount, hooks);
            }
            break;
        case EShopProductItemType::Egg: EarnEggs(item, product.GetPityData()); break;
        case EShopProductItemType::Card_Ally:
            GachaManager::TryAcquireCertainAlly(item.ItemId(), item.Amount(), NO_EGG, true, {});
            break;
        case EShopProductItemType::NoAds:
            Quillane::User::SetNoAds(true);
            Quillane::User::Save();
            break;
        case EShopProductItemType::Unknown: break;
    }
}

}  // namespace

bool IsWalletCurrency(ECurrencyType currency) {
    using enum ECurrencyType;
    return currency == Meat || currency == Amber || currency == Gem || currency == Key_A || currency == Key_B;
}

void TrySpendingCurrency(const IShopCostData& cost, std::function<void(bool)> done) {
    if (IsWalletCurrency(cost.CurrencyTypeEnum())) {
        done(TryPayFromWallet(cost));
    } else if (cost.CurrencyTypeEnum() == ECurrencyType::Ads) {
        PayWithVideo(cost, std::move(done));
    } else {
        LOG.Error("지원하지 않는 비용 타입 입니다. costId: {0},  currencyType: {1}", cost.Id(),
                  cost.CurrencyTypeEnum());
        done(false);
    }
}

bool CanEarnProductItems(const IShopProduct& product) {
    bool canEarn = true;
    // CanEarn stands left of the && so that it runs, and logs, for every item. With the operands
    // swapped, the first bad row would silence the rest. A product without items passes.
    for (const IShopProductItem* item : product.Items()) canEarn = CanEarn(product, *item) && canEarn;
    return canEarn;
}

void EarnProductItems(const IShopProduct& product, const CurrencyHooks& hooks) {
    // Nothing is rolled back: if the second of three items is skipped, the first and third stay
    // granted. A caller that wants all or nothing has to ask CanEarnProductItems before taking the
    // price.
    for (const IShopProductItem* item : product.Items()) EarnItem(product, *item, hooks);
}

}  // namespace Tarnwick::ShopTrade
