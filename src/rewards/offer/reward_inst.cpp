/*
 * Drives the offer's cycle of waiting, drawing and showing with a single coroutine held in
 * _coCycle. Starting the timer or taking the reward swaps that coroutine for a new one, so only
 * one cycle is meant to run at a time. Co_Wait counts in _elapsed for waits and active phases
 * alike, which is why the getters report it only while _isActive is set.
 */
#include "rewards/offer/reward_inst.h"

#include "app/app.h"
#include "app/loader.h"
#include "data/records/reward_records.h"
#include "engine/core/time.h"

namespace Tarnwick {

using namespace Engine;
using Quillane::App;

RewardInst::RewardInst(float startWaitDuration, float waitDuration, float activeDuration,
                       std::function<const IngameRVData*()> getRewardData, std::function<bool()> isVideoReady)
    : _startWaitDuration(startWaitDuration),
      _waitDuration(waitDuration),
      _activeDuration(activeDuration),
      _getRewardData(std::move(getRewardData)),
      _isVideoReady(std::move(isVideoReady)) {}

RewardInst::~RewardInst() {
    _coCycle.Stop();
}

float RewardInst::ActiveElapsed() const {
    return _isActive ? _elapsed : -1.0f;
}

float RewardInst::ActiveElapsedPercent() const {
    return _isActive ? _elapsed / _activeDuration : -1.0f;
}

ECurrencyType RewardInst::RewardCurrencyType() const {
    return _rewardData ? _rewardData->CurrencyType() : ECurrencyType::Unknown;
}

void RewardInst::StartTimer() {
    _isActive = false;
    App::SwapCoroutine(_coCycle, Co_Timer());
}

void RewardInst::StopTimer() {
    _isActive = false;
    _rewardData = nullptr;
    App::ReleaseCoroutine(_coCycle);
}

void RewardInst::ReceiveReward() {
    _isActive = false;
    // Goes on with the normal wait, not the start wait, and skips the loading check in Co_Timer.
    App::SwapCoroutine(_coCycle, Co_Cycle(_waitDuration));
}

Routine RewardInst::Co_Timer() {
    co_await Until(&Quillane::Loader::IsDone);
    co_await Co_Cycle(_startWaitDuration);
}

Routine RewardInst::Co_Cycle(float firstWait) {
    co_await Co_Wait(firstWait);
    while (true) {
        _rewardData = _getRewardData();
        _amount = _rewardData ? _rewardData->GetRandomAmount() : 0;
        // Video readiness is asked once per draw. If it fails, the offer stays inactive for the
        // whole active phase and the wait after it.
        _isActive = _rewardData && _isVideoReady();
        co_await Co_Wait(_activeDuration);
        _isActive = false;
        co_await Co_Wait(_waitDuration);
        co_await NextFrame();  // Both durations may be 0.
    }
}

Routine RewardInst::Co_Wait(float duration) {
    // A duration of 0 returns without giving up a frame.
    for (_elapsed = 0.0f; _elapsed < duration; _elapsed += Time::Delta()) co_await NextFrame();
}

}  // namespace Tarnwick
