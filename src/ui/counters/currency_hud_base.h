#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/big_integer.h"
#include "ui/counters/counter_display.h"

namespace Tarnwick {

/// A counter that follows one value: a fall shows at once, a rise counts up as icons fly in.
///
/// The enabled counters of one concrete class are a group. Only the one enabled last animates; the others jump.
template <class Value>
class BasicCurrencyHUD : public CounterDisplay {
public:
    /// One group.
    struct HUDInfos {
        std::int64_t LastRefreshFrame = 0;
        Value LastRefreshValue = 0;
        std::vector<Engine::Ref<BasicCurrencyHUD>> List;  ///< In the order enabled.
    };

    /// Every member reports each change, so a repeat within the frame is ignored unless `force` is set.
    static void RefreshAll(std::type_index type, Value value, bool force = false);
    /// The counter of that class that animates; null if none is enabled.
    static BasicCurrencyHUD* GetFocusedHUD(std::type_index type);
    static HUDInfos& AddGetHUDInfos(std::type_index type);

    void RefreshAll_CurrentType(Value value);
    void Refresh(bool useSkipAnim);
    void Refresh(Value value, bool useSkipAnim);

protected:
    /// Has every change of the value reported to `callback`, or else to `RefreshAll_CurrentType`.
    virtual void RegistEvent(const Engine::Handler<Value>& callback) = 0;
    virtual void UnregistEvent(const Engine::Handler<Value>& callback) = 0;
    /// Runs whenever the number has been written.
    virtual void _ApplyValue_ForUI([[maybe_unused]] Value value) {}
    virtual Value GetCurrencyValue_FromUserData() const = 0;
    virtual std::string ValueToString(Value value) const;

private:
    /// A gain that is still counting up.
    struct ObtainInfo {
        std::conditional_t<std::is_integral_v<Value>, float, Value> Current = 0;
        Value Target = 0;
    };
    using ObtainNode = typename std::list<ObtainInfo>::iterator;

    void OnEnable() final;
    void OnDisable() final;
    void OnRefresh(Value value, bool useSkipAnim);
    void ApplyValue_ForUI();
    Value Calc_TargetValue() const;
    Value Calc_CurrentValue() const;
    int Calc_FxCount(Value gain) const;
    Engine::Routine Co_PlayFx(ObtainNode node);

    Value _value = 0;  ///< Without the pending gains.
    std::list<ObtainInfo> _obtainInfos;
    unsigned _jumps = 0;  ///< Tells a count-up that its node is gone.
};

extern template class BasicCurrencyHUD<int>;
extern template class BasicCurrencyHUD<std::int64_t>;
extern template class BasicCurrencyHUD<Engine::BigInteger>;

/// The base of the game's counters.
class CurrencyHUDBase : public BasicCurrencyHUD<int> {};
/// For a 64-bit value. As with 32 bits, the number shown has only a float's precision.
class CurrencyHUDBase_Long : public BasicCurrencyHUD<std::int64_t> {};
/// For a value of any size, shown exactly.
class CurrencyHUDBase_BigInt : public BasicCurrencyHUD<Engine::BigInteger> {};

}  // namespace Tarnwick
