/*
 * Connects the coin counter to the user's coins and shortens large amounts to K and M.
 */
#include "ui/counters/coin_hud.h"

#include "data/save/user.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick::Exam {

using namespace Engine;
using Quillane::User;

ENGINE_REGISTER(CoinHUD)

std::string CoinHUD::ToCurrencyStr(int number) {
    // Negative amounts are written in full, too.
    if (number < 1000) return std::to_string(number);
    const auto [unit, letter] = number < 1'000'000 ? std::pair(1000, 'K') : std::pair(1'000'000, 'M');
    const int whole = number / unit;
    if (whole >= 100) return std::to_string(whole) + letter;
    // 1500 gives 1.50K and 12340 gives 12.3K, while 250000 has already left as 250K.
    return Text::ToString(static_cast<float>(number) / static_cast<float>(unit), whole < 10 ? "0.00" : "0.0") + letter;
}

void CoinHUD::RegistEvent(const Handler<int>& callback) {
    User::OnChangedCoinEvent().Add(callback);
}

void CoinHUD::UnregistEvent(const Handler<int>& callback) {
    User::OnChangedCoinEvent().Remove(callback);
}

int CoinHUD::GetCurrencyValue_FromUserData() const {
    // Reads as 0 until the user data is initialized.
    return User::IsInitialize() ? User::Coin() : 0;
}

}  // namespace Tarnwick::Exam
