#include "app/ads/mediation/rewarded_unit.h"

#include "app/analytics/analytics_sender.h"
#include "app/app.h"
#include "data/save/user.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace Quillane {

using Engine::Log;
using Services::AdNotification;
using Services::EAdSignal;
using Services::Mediation;
using Code = AdManager::Code;
namespace Text = Engine::Text;

constexpr float RETRY_SECONDS = 5.0f;
/// Some networks grant the reward only after the video has closed.
constexpr double LATE_REWARD_SECONDS = 0.5;

void RewardedUnit::Load() {
    Log::Info("[ApplovinAdapter.LoadRewardedAd] BEGIN.");
    if (AdUnitId().empty())
        return Log::Info("[ApplovinAdapter.LoadRewardedAd] STOP. reward ad unit id is null or empty.");

    Log::Info("[ApplovinAdapter.LoadRewardedAd] PROC. only max");
    Log::Info("[ApplovinAdapter.LoadMaxRewardedAd] BEGIN.");
    const auto load = [this] { Mediation::Current().Load(Format(), AdUnitId()); };
    if (_dealyedLoadTimeRewardedVideo == 0.0f) {
        _dealyedLoadTimeRewardedVideo = RETRY_SECONDS;
        load();
    } else {
        Later(_dealyedLoadTimeRewardedVideo, load);
    }
    Log::Info("[ApplovinAdapter.LoadMaxRewardedAd] STOP.");
    Log::Info("[ApplovinAdapter.LoadRewardedAd] END.");
}

bool RewardedUnit::IsReady() const {
    return Mediation::Current().IsReady(Format(), AdUnitId());
}

void RewardedUnit::Show(AdManager::RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                        float timeOut) {
    if (AdUnitId().empty() || IsPending()) return callback(Code::FAIL);

    Log::Info("ShowRewardedVideoButtonClicked");
    _rewardedPlacement = placement;
    _isRewarded = false;
    _rewardedVideoCallback = std::move(callback);
    if (IsReady()) return Present();

    Log::Info(Text::Format("MaxSdk.IsRewardedAdReady - False, wait :{0}", waitUntilLoaded));
    if (!waitUntilLoaded) return Answer(Code::LOAD_FAIL);
    Log::Info(Text::Format("CancelRewardedVideo after :{0}", timeOut));
    App::Coroutine(Co_WaitUntilReady(this, timeOut));
}

void RewardedUnit::OnApplicationPause(bool pauseStatus) const {
    if (IsPending()) AnalyticsSender::OnApplicationPause(pauseStatus, *_rewardedPlacement);
}

void RewardedUnit::OnNotification(const AdNotification& notification) {
    RewardedEventDelegator& analytics = AnalyticsSender::AdsRewardedVideoEvent();
    switch (notification.signal) {
        case EAdSignal::Loaded:
            Log::Info("Rewarded ad loaded");
            _dealyedLoadTimeRewardedVideo = 0.0f;
            return LOG.GetFuncPrinter("OnRewardedAdLoadedEvent").End();
        case EAdSignal::LoadFailed:
            analytics.FailedToLoad(_rewardedPlacement, ErrorOf(notification));
            Log::Info("Rewarded ad failed to load with error code: " + notification.error.codeName);
            return Load();
        case EAdSignal::DisplayFailed:
            analytics.FailedToShow(_rewardedPlacement, ErrorOf(notification));
            Log::Info("I got RewardedVideoAdShowFailedEvent, code :  " + Describe(notification.error));
            Answer(Code::LOAD_FAIL);
            return Load();
        case EAdSignal::Displayed: return Log::Info("Rewarded ad displayed");
        case EAdSignal::Clicked:
            Log::Info("I got RewardedVideoAdClickedEvent, name = " + notification.info.networkName);
            return analytics.Click(notification.adUnitId);
        case EAdSignal::RewardReceived:
            Log::Info(Text::Format("I got RewardedVideoAdRewardedEvent, amount = {0} name = {1}",
                                   notification.reward.amount, notification.reward.label));
            _isRewarded = true;
            return;
        case EAdSignal::Hidden: return OnHidden();
        case EAdSignal::RevenuePaid: return analytics.RevenuePaid(notification.adUnitId, RevenueOf(notification));
        default: return;
    }
}

Engine::Routine RewardedUnit::Co_WaitUntilReady(Engine::Ref<RewardedUnit> unit, float remaining) {
    while (unit) {
        if (unit->IsReady()) co_return unit->Present();
        remaining -= Engine::Time::Delta();
        if (remaining < 0.0f) co_return unit->OnTimeOut();
        co_await Engine::NextFrame();
    }
}

void RewardedUnit::Present() const {
    AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
    Mediation::Current().Show(Format(), AdUnitId(), *_rewardedPlacement);
}

void RewardedUnit::OnTimeOut() {
    Log::Info(Text::Format("CancelRewardedVideo, {0}", Engine::WallClock::Now()));
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, {EErrorFromType::Unknown, 0, ""});
    Answer(Code::TIME_OUT);
}

void RewardedUnit::OnHidden() {
    Log::Info("I got RewardedVideoAdClosedEvent");
    Later(LATE_REWARD_SECONDS, [this] { DispatchRewardedVideo(); });
    User::SetLastAdTime(Engine::WallClock::Now());
    Load();
}

void RewardedUnit::DispatchRewardedVideo() {
    const bool isRewarded = std::exchange(_isRewarded, false);
    Log::Info(Text::Format("DispatchRewardedVideo _isRewarded: {0}", isRewarded));
    if (isRewarded) AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    Answer(isRewarded ? Code::REWARED : Code::SUCCESS);
}

void RewardedUnit::Answer(Code code) {
    if (const auto callback = std::exchange(_rewardedVideoCallback, nullptr)) callback(code);
}

}  // namespace Quillane
