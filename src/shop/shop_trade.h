#pragma once

#include <functional>

#include "data/kinds/currency_type.h"

namespace Tarnwick {

class IShopCostData;
class IShopProduct;

/// The two halves of a purchase: taking the price and handing over the goods.
namespace ShopTrade {

/// Whether a price in this currency comes out of the wallet.
bool IsWalletCurrency(ECurrencyType currency);

/// Takes the price from the wallet, or shows a video. The player is told why when neither can be done.
void TrySpendingCurrency(const IShopCostData& cost, std::function<void(bool isPaid)> done);

/// What the shop does around each grant of currency.
struct CurrencyHooks {
    std::function<void()> before;
    std::function<void()> after;
};

/// Whether every item of the product can be granted; each one that cannot, because its row is damaged, is logged.
bool CanEarnProductItems(const IShopProduct& product);

/// Grants each item in turn; one that cannot be granted is logged and passed over.
void EarnProductItems(const IShopProduct& product, const CurrencyHooks& hooks);

}  // namespace ShopTrade
}  // namespace Tarnwick
