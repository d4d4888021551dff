#pragma once

#include <string>

#include "data/kinds/currency_type.h"
#include "data/kinds/shop_kinds.h"

/// Reports purchases, together with how far the player has come.
namespace Tarnwick::PurchaseAnalytics {

/// Any purchase. For money, `costValue` is the id of the store's product, whose price is reported.
void SendPurchase(EShopCategory category, const std::string& productName, ECurrencyType currency, int costValue);
/// A product of the shop that is priced in money.
void SendTransaction(const std::string& productName);

}  // namespace Tarnwick::PurchaseAnalytics
