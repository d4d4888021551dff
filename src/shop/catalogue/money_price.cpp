/*
 * Reads a product's price from the current store once its row is known to exist, and works out the
 * crossed-out price of a discount.
 */
#include "shop/catalogue/money_price.h"

#include <cmath>

#include "data/records/subscription_records.h"
#include "data/statics/data_base.h"
#include "engine/core/text.h"
#include "services/store.h"

namespace Tarnwick::MoneyPrice {

std::optional<std::string> Text(int iapProductId) {
    if (!Quillane::DataBase::Get<IAPProduct>(iapProductId)) return std::nullopt;
    return Services::Store::Current().PriceText(iapProductId);
}

std::optional<float> Amount(int iapProductId) {
    return Engine::Text::TryParse<float>(Text(iapProductId).value_or(""));
}

// At 50 percent off, 4.99 gives about 9.98, which is cut to 9 and becomes 8.99. `offPercent` must
// stay below 100, or the divisor reaches zero.
float CrossedOut(float price, int offPercent) {
    const float undiscounted = std::floor(price / (1.0f - static_cast<float>(offPercent) * 0.01f) * 100.0f) * 0.01f;
    return std::floor(undiscounted) - 1.0f + 0.99f;
}

}  // namespace Tarnwick::MoneyPrice
