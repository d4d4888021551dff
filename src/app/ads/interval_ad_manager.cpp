/*
 * Shows an interstitial at intervals while the dinosaur is in a hatcher. Init picks the row of
 * settings and decides whether pacing is on; StartCheckTime arms the timer and FinishCheckTime
 * stops it. When the timer runs out, OnTimerDone stops it and starts a routine that shows the ad,
 * and Restart arms it again. All of this shares one global Pacing record.
 */
#include "app/ads/interval_ad_manager.h"

#include "app/ads/ads_helper.h"
#include "app/app.h"
#include "data/records/interval_ad_data.h"
#include "data/records/remote_config.h"
#include "data/save/user.h"
#include "engine/engine.h"

namespace Tarnwick {
namespace {

using Quillane::RemoteConfig;
using Quillane::StringExtension::RemoteConfigToInt;
using IntervalAdTimer = IntervalAdManager::IntervalAdTimer;

struct Pacing {
    IntervalAdManager::GameProgress progress;
    bool isOn = true;
    bool isCheckingTime = false;  ///< The dinosaur is inside a hatcher.
    const IntervalAdData* rawData = nullptr;
    Engine::Ref<IntervalAdTimer> timer;
};

Pacing& State() {
    return Engine::Global<Pacing>();
}

bool HasComeFarEnough(const IntervalAdData& row) {
    const IntervalAdManager::GameProgress& progress = State().progress;
    // The experience share matters only at the required level itself. With level 5 and a share of
    // 0.5, level 6 passes and level 4 fails, while level 5 with a maximum of 200 needs 100
    // experience.
    if (progress.level() != row.required_level) return progress.level() > row.required_level;
    return row.required_exp_prop * static_cast<float>(progress.maxExp()) <= static_cast<float>(progress.exp());
}

void OnTimerDone();

void Restart() {
    // The dinosaur may have left the hatcher while the ad was up; then the timer stays off until
    // StartCheckTime.
    if (State().isCheckingTime && State().timer) State().timer->StartTimer(OnTimerDone);
}

Engine::Routine Co_ShowInterstitial() {
    while (State().progress.isPresenting()) co_await Engine::NextFrame();
    if (AdsHelper::Interstitial::IsAdReady()) {
        // Restart runs however the attempt ends, so the cycle does not stall when no ad is shown.
        AdsHelper::Interstitial::Show(EInterstitialPlacement::NestInterval, Restart);
    } else {
        // With no ad ready, the next try comes a full interval after the timer last ran out.
        Restart();
    }
}

void OnTimerDone() {
    State().timer->FinishTimer();
    Quillane::App::Coroutine(Co_ShowInterstitial());
}

void OnVideoDone(bool isEarned) {
    if (isEarned) IntervalAdManager::ResetTimer();
}

}  // namespace

ENGINE_REGISTER(IntervalAdTimer)

void IntervalAdTimer::StartTimer(std::function<void()> onTimerDone) {
    _onTimerDone = std::move(onTimerDone);
    // Counts from the last check and not from now, so time outside the hatcher counts too. With a
    // last check at 100 and an interval of 180, the deadline is 280, and arming at 300 fires on
    // the next update.
    _nextCheckingTime = _lastCheckedTime + _intervalSec;
    _isCheckingTime = true;
}

void IntervalAdTimer::ResetTimer() {
    _lastCheckedTime = Engine::Time::Scaled();
    _nextCheckingTime = _lastCheckedTime + _intervalSec;
}

void IntervalAdTimer::Update() {
    if (!_isCheckingTime || _nextCheckingTime >= Engine::Time::Scaled()) return;
    // Moved forward before the callback, so that arming again from there gives a full interval and
    // not a deadline already past.
    _lastCheckedTime = Engine::Time::Scaled();
    const auto onTimerDone = _onTimerDone;  // It may arm the timer again.
    onTimerDone();
}

void IntervalAdManager::Init(GameProgress progress) {
    Pacing& pacing = State();
    pacing.progress = std::move(progress);
    pacing.isOn = AdsHelper::Interstitial::IsOnByRemoteConfig();
    if (!pacing.isOn) return;

    pacing.rawData =
        IntervalAdData::GetByRegion(RemoteConfigToInt(RemoteConfig::INTERVAL_AD_GROUP), Quillane::User::Country());
    // The play day is compared here only, so a day reached later counts from the next Init.
    pacing.isOn = pacing.rawData && pacing.rawData->is_on &&
                  pacing.progress.playDay() >= RemoteConfigToInt(RemoteConfig::IS_START_DAY);
    if (pacing.isOn) TryCreateTimer();
}

bool IntervalAdManager::TryCreateTimer() {
    Pacing& pacing = State();
    if (!pacing.rawData) {
        Engine::Log::Error("Raw Data is Null.");
        return false;
    }
    // Not an error: StartCheckTime tries again each time, until the player has come far enough.
    if (!HasComeFarEnough(*pacing.rawData)) return false;

    pacing.timer = Engine::CreateObject("IntervalAdTimer")->AddComponent<IntervalAdTimer>();
    if (!pacing.timer) {
        Engine::Log::Error("Cannnot Assign New Timer.");
        return false;
    }
    pacing.timer->Init(pacing.rawData->time_interval);
    // Stays inactive until StartCheckTime switches it on.
    pacing.timer->GetObject().SetActive(false);
    AdsHelper::RewardedVideo::OnDonePlaying().AddOnce(&OnVideoDone);
    return true;
}

void IntervalAdManager::StartCheckTime() {
    Pacing& pacing = State();
    if (!pacing.isOn || (!pacing.timer && !TryCreateTimer())) return;
    pacing.timer->StartTimer(OnTimerDone);
    pacing.timer->GetObject().SetActive(true);
    pacing.isCheckingTime = true;
}

void IntervalAdManager::FinishCheckTime() {
    Pacing& pacing = State();
    if (!pacing.isOn || !pacing.timer) return;
    // Keeps an ad that is still running from arming the timer again through Restart.
    pacing.isCheckingTime = false;
    pacing.timer->FinishTimer();
    pacing.timer->GetObject().SetActive(false);
}

void IntervalAdManager::ResetTimer() {
    if (State().isOn && State().timer) State().timer->ResetTimer();
}

}  // namespace Tarnwick
