#pragma once

#include "data/kinds/currency_type.h"
#include "engine/core/event.h"

namespace Tarnwick {

/// What currency was spent on: the parameter of the `Spend...` events.
enum class ECurrencySpendType : int {
    Unknown = 0,
    Upgrade = 1,
    SpecialAbilityUpgrade = 2,
    UpgradeAlly = 3,
};
ENGINE_ENUM(ECurrencySpendType, Unknown, Upgrade, SpecialAbilityUpgrade, UpgradeAlly)

/// The wallet. It loads itself on first use, and never refuses a change: whoever spends tests the balance first.
class CurrencyManager {
public:
    /// Hears the currency and its new balance.
    using Listener = Engine::Handler<ECurrencyType, int>;

    /// The balance of one currency.
    class CurrencyData {
    public:
        explicit CurrencyData(ECurrencyType type, int amount = 0);

        ECurrencyType CurrencyTypeEnum() const { return _type; }
        int Amount() const { return _amount; }
        bool IsInited() const { return _type != ECurrencyType::Unknown; }
        void AddAmount(int amount);

    private:
        ECurrencyType _type;
        int _amount = 0;
    };

    static void Init();
    static bool IsInited();

    static int GetCurrencyAmount(ECurrencyType type);
    /// A negative amount spends, and with `autoSendEvent` is counted. Gains are for the caller to count.
    static void AddCurrencyAmount(ECurrencyType type, int amount, bool isSaveImmediately = false,
                                  bool autoSendEvent = true);

    static void AddOnChangeListener(ECurrencyType type, Listener listener);
    static void RemoveOnChangeListener(ECurrencyType type, const Listener& listener);

    /// Writes the file if anything has changed.
    static void Save();
    static void Load();

    static void DEV_ResetAllCurrency();
};

}  // namespace Tarnwick
