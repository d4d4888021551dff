#pragma once

#include <functional>
#include <string>

#include "data/kinds/reward_buff_type.h"

namespace Tarnwick {

class RewardBuffData;

/// A multiplier granted as a reward, as its readers see it.
class IRewardBuff {
public:
    virtual ~IRewardBuff() = default;

    virtual int BuffId() const = 0;
    virtual std::string BuffName() const = 0;
    virtual bool IsActivated() const = 0;
    /// On the scaled game clock; 0 once it has ended.
    virtual float EndTime() const = 0;
    virtual bool IsPermanant() const = 0;
    /// It goes on after a restart.
    virtual bool IsSustainable() const = 0;
    virtual bool ShowEffect() const = 0;
    /// 0.2 is a fifth more.
    virtual float RateValue() const = 0;
    virtual float DurationSec() const = 0;
    virtual ERewardBuffType BuffType() const = 0;
};

/// The state of one buff. Only `RewardBuffManager` makes and changes them.
class RewardBuffInst final : public IRewardBuff {
public:
    using Callback = std::function<void(const IRewardBuff&)>;

    explicit RewardBuffInst(const RewardBuffData& rewardBuffData) : _rewardBuffData(rewardBuffData) {}

    int BuffId() const override;
    std::string BuffName() const override;
    bool IsActivated() const override { return _isActivated; }
    float EndTime() const override { return _endTime; }
    bool IsPermanant() const override;
    bool IsSustainable() const override;
    bool ShowEffect() const override;
    float RateValue() const override;
    float DurationSec() const override;
    ERewardBuffType BuffType() const override;

    /// Takes the saved state, which holds only for a sustainable buff with time left. Calls nobody.
    void Init(bool isActivated, float endTime, Callback onActivate, Callback onDeactivate);
    /// One that is running starts its time again.
    void Activate();
    void Deactivate();

private:
    const RewardBuffData& _rewardBuffData;
    bool _isActivated = false;
    float _endTime = 0.0f;
    Callback _onActivate;
    Callback _onDeactivate;
};

/// The clock of the buffs' end times: scaled seconds since the game was started.
float BuffPlayTime();

}  // namespace Tarnwick
