/*
 * Gathers the player's progress at the moment of a purchase and passes it on to AnalyticsHelper.
 * SendPurchase reports one sale as two events with different progress fields, while
 * SendTransaction sends the product name with allies, tier and wallet balances. Nothing is kept
 * between calls, so the values depend on when the caller calls.
 */
#include "shop/purchase_analytics.h"

#include "app/analytics/analytics_helper.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/allies/ally_management_manager.h"
#include "session/economy/currency_manager.h"
#include "session/progress/playtime_data.h"
#include "session/progress/user_data.h"
#include "shop/catalogue/money_price.h"

namespace Tarnwick::PurchaseAnalytics {
namespace {

int SpecialAbilityLevel() {
    return AbilityDataModel::GetLevelByCategory(EAbilityCategory::Special);
}

}  // namespace

void SendPurchase(EShopCategory category, const std::string& productName, ECurrencyType currency, int costValue) {
    const std::string categoryName = Engine::EnumName(category);
    const std::string currencyName = Engine::EnumName(currency);
    // An id without a price is reported as 0. Other currencies send the cost itself: 250 becomes
    // 250.0.
    const float amount =
        currency == ECurrencyType::USD ? MoneyPrice::Amount(costValue).value_or(0.0f) : static_cast<float>(costValue);
    AnalyticsHelper::SendPurchasedShopItem(categoryName, productName, currencyName, amount, UserData::Level(),
                                           UserData::Exp(), PlaytimeData::GetPlaytime(), PlaytimeData::GetPlayDay());
    // Sends tier and special ability level in place of the playtime; the day count goes to both
    // events.
    AnalyticsHelper::SendPurchasedShopItem2(categoryName, productName, currencyName, amount, UserData::Level(),
                                            UserData::Exp(), TierDataModel::GetCurrTierLevel(), SpecialAbilityLevel(),
                                            PlaytimeData::GetPlayDay());
}

void SendTransaction(const std::string& productName) {
    // The balances are read now. ShopManager hands over the goods before it calls this, so they
    // are the ones after the purchase.
    AnalyticsHelper::SendPurchasedIAPEvent(productName, UserData::Level(), UserData::Exp(),
                                           AllyManagementManager::CountOfCollectedAlly(),
                                           TierDataModel::GetCurrTierLevel(), SpecialAbilityLevel(),
                                           CurrencyManager::GetCurrencyAmount(ECurrencyType::Meat),
                                           CurrencyManager::GetCurrencyAmount(ECurrencyType::Amber),
                                           CurrencyManager::GetCurrencyAmount(ECurrencyType::Gem));
}

}  // namespace Tarnwick::PurchaseAnalytics
