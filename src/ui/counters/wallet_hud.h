#pragma once

#include "data/kinds/currency_type.h"
#include "ui/counters/currency_hud_base.h"

namespace Tarnwick {

/// A counter of the game: it shortens large numbers, and each icon lands with a sound.
class GameHUD : public CurrencyHUDBase {
protected:
    std::string ValueToString(int value) const override;
    void _OnAbsorbParticle() override;
};

/// A counter of one balance of the wallet. It shows 0 until the profile is loaded.
class WalletHUD : public GameHUD {
protected:
    explicit WalletHUD(ECurrencyType currency) : _currency(currency) {}

    int GetCurrencyValue_FromUserData() const override;

private:
    void RegistEvent(const Engine::Handler<int>& callback) override;
    void UnregistEvent(const Engine::Handler<int>& callback) override;
    void OnChangedBalance(ECurrencyType type, int balance);

    ECurrencyType _currency;
};

}  // namespace Tarnwick
