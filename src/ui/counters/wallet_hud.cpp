/*
 * Ties a counter to one wallet balance and supplies the number format and landing sound that game
 * counters share. A balance change arrives from `CurrencyManager` in `OnChangedBalance`, which
 * passes the new amount on to the counters.
 */
#include "ui/counters/wallet_hud.h"

#include "data/save/user.h"
#include "session/audio/audio_helper.h"
#include "session/economy/currency_manager.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

std::string GameHUD::ValueToString(int value) const {
    return IntExtension::ToStringWithUnit(value);
}

void GameHUD::_OnAbsorbParticle() {
    AudioHelper::PlaySFX(AudioName::Absorb_Item);
}

int WalletHUD::GetCurrencyValue_FromUserData() const {
    return Quillane::User::IsInitialize() ? CurrencyManager::GetCurrencyAmount(_currency) : 0;
}

// The callback handed in goes unused: it takes one int, while the wallet's listener also receives
// the currency type.
void WalletHUD::RegistEvent(const Engine::Handler<int>&) {
    CurrencyManager::AddOnChangeListener(_currency, {this, &WalletHUD::OnChangedBalance});
}

void WalletHUD::UnregistEvent(const Engine::Handler<int>&) {
    // Must name the same currency, object and method as `RegistEvent`; change the two together.
    CurrencyManager::RemoveOnChangeListener(_currency, {this, &WalletHUD::OnChangedBalance});
}

void WalletHUD::OnChangedBalance(ECurrencyType, int balance) {
    RefreshAll_CurrentType(balance);
}

}  // namespace Tarnwick
