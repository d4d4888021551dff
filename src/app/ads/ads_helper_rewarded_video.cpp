/*
 * Turns a placement into a name, asks AdManager for a rewarded video and boils its result code
 * down to one question: was the reward earned? Show and ShowWithExt differ only in the name they
 * build. On the way back the result goes to analytics and the save data, then to the caller, and
 * last to the listeners of OnDonePlaying.
 */
#include "app/ads/ad_manager.h"
#include "app/ads/ads_helper.h"
#include "app/analytics/analytics_sender.h"
#include "data/save/user.h"
#include "data/settings/build_setting.h"
#include "engine/core/global.h"
#include "engine/core/preferences.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick::AdsHelper {
namespace {

using namespace Quillane;

constexpr LogClassPrinter LOG("AdsHelper.RewardedVideo", "ff8c00");
constexpr float WAIT_SECONDS = 5.0f;

struct RewardedState {
    Engine::Event<bool> onDonePlaying;
};

void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> doneCallback) {
    const auto log = LOG.GetFuncPrinter("_ShowRewardedVideo");
    // Lets the paths below call it without a check.
    if (!doneCallback) doneCallback = [](bool) {};

    log.Begin("placement: {0}", placement);
    if (RewardedVideo::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: {0}", placement);
        // Runs the callback inside the call, with no analytics and no change to the save data.
        return doneCallback(true);
    }

    // The adapter reports `Show` and `Complete` as well; the dashboards allow for seeing both twice.
    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
    log.Call("AdManager.ShowRewardedVideo");
    // Captures copies, because the answer may come after this function has returned and its
    // arguments are gone.
    const auto onComplete = [log, placement, doneCallback](AdManager::Code code) {
        log.Callback("AdManager.ShowRewardedVideo", "result: {0}", code);
        log.End("placement: {0}", placement);
        // Every other code counts as not earned and is sent to analytics as FailedToShow, with an
        // unknown error type.
        const bool isEarned = code == AdManager::Code::REWARED;
        if (isEarned) {
            AnalyticsSender::AdsRewardedVideoEvent().Complete(placement);
            // Set before the caller's callback, so code that runs there already sees it.
            User::SetIsRewardShown(true);
        } else {
            AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, {EErrorFromType::Unknown, 0, ""});
        }
        doneCallback(isEarned);
        RewardedVideo::OnDonePlaying().Raise(isEarned);
    };
    AdManager::ShowRewardedVideo(onComplete, placement, true, WAIT_SECONDS);
}

}  // namespace

bool RewardedVideo::IsAdReady() {
    return AdManager::IsRewardedAdReady();
}

bool RewardedVideo::IsOnSkippedCheat() {
    return BuildSetting::IS_DEV() && Engine::Preferences::GetInt(KEY_IS_SKIPPED_CHEAT) == 1;
}

void RewardedVideo::SetIsOnSkippedCheat(bool value) {
    Engine::Preferences::SetInt(KEY_IS_SKIPPED_CHEAT, value ? 1 : 0);
}

void RewardedVideo::Show(ERewardedPlacement placement, std::function<void(bool)> doneCallback) {
    LOG.Begin("placement: {0}", placement);
    // Logged but not stopped: the request goes on under the name "Unknown".
    if (placement == ERewardedPlacement::Unknown) LOG.Error("placement is unknown.");
    ShowRewardedVideo(Engine::EnumName(placement), std::move(doneCallback));
    LOG.End("placement: {0}", placement);
}

void RewardedVideo::ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                                std::function<void(bool)> doneCallback) {
    LOG.Begin("placement: {0},  extInfo: {1}", placement, extInfo);
    if (placement == ERewardedPlacement::Unknown) LOG.Error("placement is unknown.");
    // Joined without a separator, so MeatRV with "_2" becomes "MeatRV_2"; a caller who wants one
    // puts it in extInfo.
    ShowRewardedVideo(Engine::EnumName(placement) + extInfo, std::move(doneCallback));
    LOG.End("placement: {0},  extInfo: {1}", placement, extInfo);
}

// IntervalAdManager listens here, and an earned video restarts its interval.
Engine::Event<bool>& RewardedVideo::OnDonePlaying() {
    return Engine::Global<RewardedState>().onDonePlaying;
}

}  // namespace Tarnwick::AdsHelper
