#pragma once

#include <optional>
#include <string>

/// Prices in money, by the id of their `IAPProduct` row.
namespace Tarnwick::MoneyPrice {

/// Without the "$"; none for an unknown product, or while the store has no price for it.
std::optional<std::string> Text(int iapProductId);
/// None also when the text is not a number.
std::optional<float> Amount(int iapProductId);

/// The higher price that an offer shows crossed out; it always ends in .99.
float CrossedOut(float price, int offPercent);

}  // namespace Tarnwick::MoneyPrice
