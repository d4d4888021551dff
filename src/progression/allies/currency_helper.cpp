/*
 * Checks, takes and adds currency, with `IsInWallet` as the gate before the `CurrencyManager` is
 * reached. A refused currency changes nothing and gives false.
 */
#include "progression/allies/currency_helper.h"

#include "foundation/logging/log_printer.h"
#include "session/economy/currency_manager.h"

namespace Tarnwick::CurrencyHelper {

namespace {

constexpr Quillane::LogClassPrinter LOG("CurrencyHelper", "#7fc8a9");

bool IsInWallet(ECurrencyType type, std::string_view operation) {
    if (type == ECurrencyType::Meat || type == ECurrencyType::Amber || type == ECurrencyType::Gem) return true;
    LOG.GetFuncPrinter(operation).Warning("{0}에 대한 처리가 없습니다.", type);
    return false;
}

}  // namespace

bool IsPurchasable(ECurrencyType type, int price) {
    // Answered before the gate, so `Ads` causes no warning and its price is not looked at.
    if (type == ECurrencyType::Ads) return true;
    return IsInWallet(type, "IsPurchasable") && CurrencyManager::GetCurrencyAmount(type) >= price;
}

bool TryUseCurrency(ECurrencyType type, int price, bool autoSendEvent) {
    // With 50 in hand a price of 50 passes and leaves 0, while 51 returns false and takes nothing.
    if (!IsPurchasable(type, price)) return false;
    if (type != ECurrencyType::Ads) CurrencyManager::AddCurrencyAmount(type, -price, false, autoSendEvent);
    return true;
}

bool TryAddCurrency(ECurrencyType type, int price) {
    if (type == ECurrencyType::Ads) return true;
    if (!IsInWallet(type, "TryAddCurrency")) return false;
    CurrencyManager::AddCurrencyAmount(type, price);
    return true;
}

}  // namespace Tarnwick::CurrencyHelper
