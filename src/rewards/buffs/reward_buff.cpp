/*
 * Keeps the running state of one buff, a flag and an end time, over a data row that it only reads.
 * Activation and deactivation change that state first and then call the callbacks, so `Init` has
 * to supply both before either is used.
 */
#include "rewards/buffs/reward_buff.h"

#include "data/records/reward_records.h"
#include "engine/core/time.h"
#include "session/counters/event_collector.h"

namespace Tarnwick {

float BuffPlayTime() {
    return static_cast<float>(Engine::Time::Scaled());
}

int RewardBuffInst::BuffId() const {
    return _rewardBuffData.id;
}

std::string RewardBuffInst::BuffName() const {
    return _rewardBuffData.name;
}

bool RewardBuffInst::IsPermanant() const {
    return _rewardBuffData.is_permanent;
}

bool RewardBuffInst::IsSustainable() const {
    return _rewardBuffData.is_sustainable;
}

bool RewardBuffInst::ShowEffect() const {
    return _rewardBuffData.show_effect;
}

float RewardBuffInst::RateValue() const {
    return _rewardBuffData.rate_value;
}

float RewardBuffInst::DurationSec() const {
    return _rewardBuffData.duration_sec;
}

ERewardBuffType RewardBuffInst::BuffType() const {
    return static_cast<ERewardBuffType>(_rewardBuffData.buff_type);
}

void RewardBuffInst::Init(bool isActivated, float endTime, Callback onActivate, Callback onDeactivate) {
    _onActivate = std::move(onActivate);
    _onDeactivate = std::move(onDeactivate);
    // A saved end time is kept only if it has not passed: at clock 5, 95 restores the buff, while
    // 4 leaves it off with end time 0.
    _isActivated = isActivated && IsSustainable() && endTime >= BuffPlayTime();
    _endTime = _isActivated ? endTime : 0.0f;
}

void RewardBuffInst::Activate() {
    _isActivated = true;
    // Counted from now, not from the old end: 60 seconds started at 100 and again at 130 end at
    // 190.
    _endTime = BuffPlayTime() + DurationSec();
    EventCollector::AddEventCount(EGlobalEventType::ActivateBuff, 1, BuffId());
    _onActivate(*this);
}

void RewardBuffInst::Deactivate() {
    _isActivated = false;
    _endTime = 0.0f;
    _onDeactivate(*this);
}

}  // namespace Tarnwick
