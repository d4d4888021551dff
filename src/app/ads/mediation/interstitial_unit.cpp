#include "app/ads/mediation/interstitial_unit.h"

#include "app/ads/interstitial_funnel.h"
#include "app/app.h"
#include "data/save/user.h"

namespace Quillane {

using Engine::Log;
using Services::AdNotification;
using Services::EAdSignal;
using Services::Mediation;
using enum EInterstitialAdsFunnel;

constexpr int MAX_RETRY_EXPONENT = 6;

void InterstitialUnit::Load() {
    Log::Info("[ApplovinAdapter.LoadInterstitial] BEGIN.");
    if (AdUnitId().empty()) {
        return Log::Info("[ApplovinAdapter.LoadInterstitial] STOP. interstitial ad unit id is null or empty");
    }
    Log::Info("[ApplovinAdapter.LoadInterstitial] PROC. Try Load max interstitial. - not support amazon");
    Mediation::Current().Load(Format(), AdUnitId());
}

bool InterstitialUnit::IsReady() const {
    return Mediation::Current().IsReady(Format(), AdUnitId());
}

void InterstitialUnit::Show(AdManager::InterstitialCallback callback, const std::string& placement,
                            bool waitUntilLoaded, float timeOut) {
    SendFunnelStep(ADFN_ISC_8_ID);
    if (AdUnitId().empty()) return callback(false);

    App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialPlacement = placement;
    _interstitialCallback = std::move(callback);
    SendFunnelStep(ADFN_ISC_9_READY);
    if (IsReady()) {
        SendFunnelStep(ADFN_ISC_10_CALL);
        Mediation::Current().Show(Format(), AdUnitId(), placement);
    } else if (waitUntilLoaded) {
        _interstitialTimeOut = Later(timeOut, [this] { Dispatch(false); });
        Load();
    } else {
        Dispatch(false);
    }
}

void InterstitialUnit::Dispatch(bool wasShown) {
    if (const auto callback = std::exchange(_interstitialCallback, nullptr)) callback(wasShown);
}

void InterstitialUnit::OnNotification(const AdNotification& notification) {
    InterstitialEventDelegator& analytics = AnalyticsSender::AdsInterstitialEvent();
    switch (notification.signal) {
        case EAdSignal::Loaded: return OnLoaded(notification);
        case EAdSignal::LoadFailed: return OnLoadFailed(notification);
        case EAdSignal::DisplayFailed:
            Log::Info("I got InterstitialAdShowFailedEvent, code :  " + Describe(notification.error));
            analytics.FailedToShow(_interstitialPlacement, ErrorOf(notification));
            return Dispatch(false);
        case EAdSignal::Displayed: return Log::Info("I got InterstitialAdOpenedEvent");
        case EAdSignal::Clicked:
            Log::Info("I got InterstitialAdClickedEvent");
            return analytics.Click(notification.adUnitId);
        case EAdSignal::Hidden:
            Log::Info("Interstitial dismissed");
            Dispatch(true);
            Load();
            return User::SetLastAdTime(Engine::WallClock::Now());
        case EAdSignal::RevenuePaid: return analytics.RevenuePaid(notification.adUnitId, RevenueOf(notification));
        default: return;
    }
}

void InterstitialUnit::OnLoaded(const AdNotification& notification) {
    const auto log = LOG.GetFuncPrinter("OnInterstitialLoadedEvent");
    log.Begin("adUnitId: {0}", notification.adUnitId);
    Log::Info("I got InterstitialAdReadyEvent");
    if (IsPending()) {
        SendFunnelStep(ADFN_ISC_7_CALLBACK);
        Show(std::exchange(_interstitialCallback, nullptr), _interstitialPlacement.value_or(""), false, 0.0f);
    }
    _retryAttempt = 0;
    log.End();
}

void InterstitialUnit::OnLoadFailed(const AdNotification& notification) {
    Log::Info("I got InterstitialAdLoadFailedEvent, code: " + Describe(notification.error));
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, ErrorOf(notification));
    Dispatch(false);
    ++_retryAttempt;
    Later(1 << std::min(MAX_RETRY_EXPONENT, _retryAttempt), [this] { Load(); });
    LOG.GetFuncPrinter("OnInterstitialLoadFailedEvent").End();
}

}  // namespace Quillane
