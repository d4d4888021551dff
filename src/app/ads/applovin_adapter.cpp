/*
 * Starts the mediation service once and, when it reports ready, sets the privacy flags and gets
 * the ad units going. Full-screen requests are passed to their units, except that an interstitial
 * is turned away while another full-screen ad is pending.
 */
#include "app/ads/applovin_adapter.h"

#include "app/ads/interstitial_funnel.h"
#include "app/service_settings.h"
#include "data/settings/build_setting.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace Quillane {

using Services::Mediation;

constexpr const char* KEY_HAS_SEEN_DEBUGGER = "SDK_TEST";

void ApplovinAdapter::Init() {
    // The flag is set before the service starts, so a second Init neither starts it again nor
    // loads twice.
    if (std::exchange(_isInitialized, true)) return;

    Engine::Log::Info("InitializeSdk");
    Mediation::Current().SetSdkKey(ServiceSettings::Current().mediationKey);
    Mediation::Current().Start(Engine::WhileAlive(this, [this] { OnSdkReady(); }));
    if (BuildSetting::IS_DEV()) Mediation::Current().SetVerboseLogging(true);
}

void ApplovinAdapter::OnSdkReady() {
    Engine::Log::Info("MAX SDK Initialized");
    Mediation& mediation = Mediation::Current();
    mediation.SetHasUserConsent(true);
    mediation.SetIsAgeRestrictedUser(false);
    mediation.SetDoNotSell(false);

    _interstitial.Listen();
    _interstitial.Load();
    _rewarded.Listen();
    _rewarded.Load();
    // Unlike the two units above, the banner is not loaded here; that waits for LoadBanner, which
    // brings the position.
    _banner.Listen();
    _mrec.Initialize();

    if (BuildSetting::IS_DEV() && Engine::Preferences::GetInt(KEY_HAS_SEEN_DEBUGGER) == 0) {
        // Stored so that later starts of a development build skip the debugger.
        Engine::Preferences::SetInt(KEY_HAS_SEEN_DEBUGGER, 1);
        mediation.ShowDebugger();
    }
}

void ApplovinAdapter::ShowInterstitial(AdManager::InterstitialCallback callback,
                                       const std::string& interstitialPlacement, bool waitUntilLoaded, float timeOut) {
    // Sent before the check below, so refused requests are counted in this step too.
    SendFunnelStep(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
    // The refusal calls back inside this call, before it returns.
    if (_rewarded.IsPending() || _interstitial.IsPending()) return callback(false);
    _interstitial.Show(std::move(callback), interstitialPlacement, waitUntilLoaded, timeOut);
}

void ApplovinAdapter::ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string& placement,
                                        bool waitUntilLoaded, float timeOut) {
    _rewarded.Show(std::move(callback), placement, waitUntilLoaded, timeOut);
}

}  // namespace Quillane
