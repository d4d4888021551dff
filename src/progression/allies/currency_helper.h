#pragma once

#include "data/kinds/currency_type.h"

/// Prices of allies and slots. Meat, amber and gems go through the wallet, `Ads` is free, and any other currency is
/// refused with a warning.
namespace Tarnwick::CurrencyHelper {

bool IsPurchasable(ECurrencyType type, int price);
/// Takes nothing unless the whole price is there.
bool TryUseCurrency(ECurrencyType type, int price, bool autoSendEvent);
bool TryAddCurrency(ECurrencyType type, int price);

}  // namespace Tarnwick::CurrencyHelper
