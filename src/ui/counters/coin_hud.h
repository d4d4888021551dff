#pragma once

#include "ui/counters/currency_hud_base.h"

namespace Tarnwick::Exam {

/// The smallest possible counter, as a model for new ones: it shows the profile's coins.
class CoinHUD : public CurrencyHUDBase {
public:
    /// Three digits and a unit: 1.23K, 12.3K, 123K, 1.23M.
    static std::string ToCurrencyStr(int number);

private:
    void RegistEvent(const Engine::Handler<int>& callback) override;
    void UnregistEvent(const Engine::Handler<int>& callback) override;
    int GetCurrencyValue_FromUserData() const override;
    std::string ValueToString(int value) const override { return ToCurrencyStr(value); }

    ENGINE_COMPONENT(CoinHUD, CurrencyHUDBase)
};

}  // namespace Tarnwick::Exam
