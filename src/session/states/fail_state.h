#pragma once

#include "data/kinds/currency_type.h"
#include "session/states/fail_save_data.h"
#include "session/states/game_manager_state.h"
#include "session/views/revive_view.h"

namespace Tarnwick {

class DefeatView;

/// The dinosaur has died. A few times a day it may be revived where it fell; otherwise it is defeated, and starts
/// again from home without its meat.
class GameManagerState_Fail final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::Fail; }

private:
    using Answer = std::function<void(bool isSuccess)>;

    static constexpr int REVIVE_CHANCE_TIME_LIMIT = 7;
    /// Paid revives per calendar day.
    static constexpr int REVIVE_CHANCE_COUNT_LIMIT = 3;

    void _Init(const std::any& initParam) override;
    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;
    void _Finish(GameManagerStateType nextStateKey) override;
    void _Update() override;

    /// Made on first use, when the counters that say whether a revive is free have been loaded.
    ReviveView& SafeReviveView();
    void OfferRevive();
    void TryRevive(EPayment payment, const Answer& doneCallback);
    void PlayRV(const Answer& doneCallback) const;
    bool UseCurrency(ECurrencyType currencyType, int amount) const;
    /// With `isCounting`, it uses up one of the day's chances.
    void Revive(bool isCounting);
    void SkipRevive();
    void Defeat();
    void Die();
    void ResetPlayerAfterDie() const;

    void HideIngameView() const;
    void ShowIngameView() const;

    float _timer = 0.0f;
    Engine::Ref<Engine::Transform> _viewParentTf;
    Engine::Ref<ReviveView> _reviveViewInst;
    Engine::Ref<DefeatView> _defeatView;
    FailSaveData _saveData;
};

}  // namespace Tarnwick
