/*
 * Plays the death, then times the wait until the enemy reappears. `StartRegen` or `LoadRegen`
 * starts the clock, and `CheckRegenDone` refreshes the countdown and reports the end of the wait.
 * `Regen` then shows the model, warps it home and removes the countdown. The elapsed time is the
 * time since the start plus what `SetRegenTime` has credited.
 */
#include "characters/enemy_ai/strategies/death_strategies.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "ui/format/float_extension.h"
#include "ui/panels/footboard_timer.h"

namespace Tarnwick {

using namespace Engine;

void EnemyStrategy_NormalDead::Dead() {
    Stop();
    Play(AnimData::Trigger(EAnimType::Die));
}

float EnemyStrategy_DelayRegen::GenElapsedTime() const {
    return _startDelayTime ? static_cast<float>(Time::Unscaled() - *_startDelayTime) + _regenTime : 0.0f;
}

void EnemyStrategy_DelayRegen::StartRegen() {
    _startDelayTime = Time::Unscaled();
    if (Stat().IsShowDelayTime()) ShowTimer();
}

void EnemyStrategy_DelayRegen::LoadRegen() {
    Actions().SetActiveModel(EEnemyAIStateType::Regen, false, 0.0f);
    StartRegen();
}

void EnemyStrategy_DelayRegen::Regen() {
    Actions().SetActiveModel(EEnemyAIStateType::Regen, true, 0.0f);
    Actions().Warp(RegenPos());
    DestroyTimer();
}

bool EnemyStrategy_DelayRegen::CheckRegenDone() {
    RefreshTimer();
    if (GenElapsedTime() < Stat().GenDelay()) return false;
    _startDelayTime.reset();
    // The credit counts for one wait only; left in place, it would shorten the next.
    _regenTime = 0.0f;
    return true;
}

// Credits time already waited, for example 12 of a delay of 30: five seconds after the start the
// elapsed time is 17, and 13 remain.
void EnemyStrategy_DelayRegen::SetRegenTime(float time) {
    _regenTime = time;
    Stat().EmptyHP();
}

Vector3 EnemyStrategy_DelayRegen::RegenPos() const {
    return Math::Flat(Actions().OriginPos());
}

Vector3 EnemyStrategy_DelayRegen::DefaultTimerPos() const {
    return Math::Flat(OwnerTf().Position()) + Math::UP * TIMER_HEIGHT;
}

// Needs `_startDelayTime` to be set, since it is dereferenced for the timer; `StartRegen` does so
// first.
void EnemyStrategy_DelayRegen::ShowTimer() {
    DestroyTimer();  // It may have been killed again before it reappeared.
    const auto* prefab = Resources::LoadTemplate<Footboard_Timer>(PATH_FOOTBOARD_TIMER);
    if (!prefab) {
        Log::Error(Text::Format("[{0} - ShowTimer] prefab이 존재하지 않습니다. Path : {1}", ClassName(),
                                PATH_FOOTBOARD_TIMER));
        return;
    }
    const Transform* anchor = Actions().GenTimerTf();
    _footboardTimer = Instantiate(*prefab);
    _footboardTimer->Init(anchor ? anchor->Position() : DefaultTimerPos(), static_cast<float>(*_startDelayTime));
    RefreshTimer();
}

void EnemyStrategy_DelayRegen::RefreshTimer() const {
    if (!_footboardTimer) return;
    // A check may come after the delay has run out, so the rest is held at 0 instead of going
    // negative.
    const float secondsLeft = std::max(Stat().GenDelay() - GenElapsedTime(), 0.0f);
    _footboardTimer->Refresh(FloatExtension::ToTimerString(secondsLeft, false, false, true, true, true), secondsLeft);
}

void EnemyStrategy_DelayRegen::DestroyTimer() {
    if (_footboardTimer) Destroy(&_footboardTimer->GetObject());
    _footboardTimer = nullptr;
}

}  // namespace Tarnwick
