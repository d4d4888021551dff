/*
 * Decides whether an interstitial request may go ahead and makes sure that its caller hears back
 * once. Both Show and ShowWithProb end in ShowInterstitial, which finishes at once if ads are off,
 * bought off or skipped by the cheat. Otherwise it starts a watchdog and asks AdManager, and
 * whichever ends first finishes the shared Attempt.
 */
#include "app/ads/ad_manager.h"
#include "app/ads/ads_helper.h"
#include "app/analytics/analytics_sender.h"
#include "app/app.h"
#include "data/records/remote_config.h"
#include "data/save/user.h"
#include "data/settings/build_setting.h"
#include "engine/core/preferences.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick::AdsHelper {
namespace {

using namespace Quillane;

constexpr LogClassPrinter LOG("AdsHelper.Interstitial", "ff6347");
constexpr double WATCHDOG_SECONDS = 30.0;

struct InterstitialState {
    std::optional<bool> isOn;
    bool paused = false;
};

/// One request. The ad manager and the watchdog race to finish it.
struct Attempt {
    void Finish() {
        // The callback is taken out before it runs, so a second Finish, even one made from inside
        // the callback, finds nothing to call. An empty callback is allowed.
        if (const auto done = std::exchange(doneCallback, nullptr)) done();
    }

    std::function<void()> doneCallback;
    Engine::RoutineHandle coTimeOut;
};

// Holds the attempt by shared pointer, so it stays alive while the wait runs, even after
// ShowInterstitial has returned.
Engine::Routine Co_TimeOut(std::shared_ptr<Attempt> attempt) {
    LOG.Begin();
    co_await Engine::Seconds(WATCHDOG_SECONDS);
    // Cleared first, so that an ad callback arriving after the 30 seconds does not try to release
    // a routine that has already run out.
    attempt->coTimeOut = nullptr;
    attempt->Finish();
    LOG.End();
}

void ShowInterstitial(const std::string& placement, std::function<void()> doneCallback) {
    const auto log = LOG.GetFuncPrinter("_ShowInterstitial");
    const auto attempt = std::make_shared<Attempt>();
    attempt->doneCallback = std::move(doneCallback);

    log.Begin("placement: {0}", placement);
    if (!Interstitial::IsOnByRemoteConfig()) return attempt->Finish();
    if (Interstitial::HasNoAds()) {
        log.Stop("Has No ads. placement: {0}", placement);
        return attempt->Finish();
    }
    if (Interstitial::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: {0}", placement);
        return attempt->Finish();
    }

    Engine::Resources::UnloadUnused();  // The ad needs the memory, and hides the hitch.
    // Sent after the checks above, so suppressed requests are not counted as prompts.
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    // Must start before the call to AdManager: the answer may come inside that call, and
    // onComplete has to find the handle in order to cancel the wait.
    attempt->coTimeOut = App::Coroutine(Co_TimeOut(attempt));
    log.Call("AdManager.ShowInterstitialByCondition");
    const auto onComplete = [log, attempt, placement] {
        log.Callback("AdManager.ShowInterstitialByCondition");
        if (attempt->coTimeOut) {
            log.Proc("Cancel Co_TimeOut coroutine.");
            App::ReleaseCoroutine(attempt->coTimeOut);
        }
        log.End("placement: {0}", placement);
        // Does nothing if the watchdog has already finished the attempt.
        attempt->Finish();
    };
    AdManager::ShowInterstitialByCondition(onComplete, placement);
}

}  // namespace

bool Interstitial::IsOnByRemoteConfig() {
    std::optional<bool>& isOn = Engine::Global<InterstitialState>().isOn;
    // The first answer is kept, so a configuration value that arrives or changes later has no
    // effect here.
    if (!isOn.has_value()) isOn = StringExtension::RemoteConfigToInt(RemoteConfig::IS_ON) == 1;
    return *isOn;
}

bool Interstitial::IsAdReady() {
    return AdManager::IsInterstitialReady();
}

bool Interstitial::HasNoAds() {
    return User::NoAds();
}

void Interstitial::SetHasNoAds(bool value) {
    User::SetNoAds(value);
}

bool Interstitial::IsOnSkippedCheat() {
    return BuildSetting::IS_DEV() && Engine::Preferences::GetInt(KEY_IS_SKIPPED_CHEAT) == 1;
}

void Interstitial::SetIsOnSkippedCheat(bool value) {
    Engine::Preferences::SetInt(KEY_IS_SKIPPED_CHEAT, value ? 1 : 0);
}

bool Interstitial::Paused() {
    return Engine::Global<InterstitialState>().paused;
}

void Interstitial::SetPaused(bool value) {
    Engine::Global<InterstitialState>().paused = value;
}

void Interstitial::Show(EInterstitialPlacement placement, std::function<void()> doneCallback) {
    LOG.Begin("placement: {0}", placement);
    ShowInterstitial(Engine::EnumName(placement), std::move(doneCallback));
    LOG.End("placement: {0}", placement);
}

void Interstitial::ShowWithProb(EInterstitialPlacement placement, std::string_view probKey,
                                std::function<void()> doneCallback) {
    LOG.Begin("placement: {0},  probKey: {1}", placement, probKey);
    const int prob = StringExtension::RemoteConfigToInt(probKey);
    const int rand = Engine::Random::Range(1, 100);
    LOG.Proc("prob: {0},  rand: {1}", prob, rand);
    // With prob 30, a roll of 30 goes on to the ad and a roll of 31 is skipped. A row holding 0
    // never shows one, since the lowest roll is 1, and 100 is never skipped.
    if (prob < rand) {
        LOG.Stop("prob < rand");
        // A skipped roll still counts as done, so callers that wait for the callback carry on.
        if (doneCallback) doneCallback();
        return;
    }
    ShowInterstitial(Engine::EnumName(placement), std::move(doneCallback));
    LOG.End("placement: {0},  probKey: {1}", placement, probKey);
}

}  // namespace Tarnwick::AdsHelper
