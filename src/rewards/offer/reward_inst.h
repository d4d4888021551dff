#pragma once

#include <functional>

#include "data/kinds/currency_type.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace Tarnwick {

class IngameRVData;

/// What the button reads of the video offer.
class IRewardInst : public Engine::Object {
public:
    /// The offer is shown and can be taken.
    virtual bool IsActive() const = 0;
    /// Seconds, and the share of the duration; -1 while it is not active.
    virtual float ActiveElapsed() const = 0;
    virtual float ActiveElapsedPercent() const = 0;
    virtual float ActiveDuration() const = 0;
    /// `Unknown` while nothing is drawn.
    virtual ECurrencyType RewardCurrencyType() const = 0;
    virtual int RewardCurrenctAmount() const = 0;
};

/// The video offer's cycle: after a first wait it draws a reward, shows it for a while, waits, and draws again.
class RewardInst final : public IRewardInst {
public:
    RewardInst(float startWaitDuration, float waitDuration, float activeDuration,
               std::function<const IngameRVData*()> getRewardData, std::function<bool()> isVideoReady);
    ~RewardInst() override;

    bool IsActive() const override { return _isActive; }
    float ActiveElapsed() const override;
    float ActiveElapsedPercent() const override;
    float ActiveDuration() const override { return _activeDuration; }
    ECurrencyType RewardCurrencyType() const override;
    int RewardCurrenctAmount() const override { return _amount; }

    /// Begins again with the first wait.
    void StartTimer();
    void StopTimer();
    /// Withdraws the offer; the next one follows after a wait.
    void ReceiveReward();

private:
    Engine::Routine Co_Timer();
    Engine::Routine Co_Cycle(float firstWait);
    Engine::Routine Co_Wait(float duration);

    float _startWaitDuration;
    float _waitDuration;
    float _activeDuration;
    std::function<const IngameRVData*()> _getRewardData;
    std::function<bool()> _isVideoReady;

    float _elapsed = 0.0f;
    bool _isActive = false;
    const IngameRVData* _rewardData = nullptr;
    int _amount = 0;
    Engine::RoutineHandle _coCycle;
};

}  // namespace Tarnwick
