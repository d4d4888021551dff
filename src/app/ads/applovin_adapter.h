/*
 * Puts four separate ad units behind the one IAdapter interface. Most calls go straight to the
 * unit for their format, and the units share no state here; the one rule that spans two of them,
 * in ShowInterstitial, is therefore kept by the adapter. Init must run first, since the units
 * start listening only once the service is ready.
 */
#pragma once

#include "app/ads/adapter.h"
#include "app/ads/mediation/banner_unit.h"
#include "app/ads/mediation/interstitial_unit.h"
#include "app/ads/mediation/mrec_unit.h"
#include "app/ads/mediation/rewarded_unit.h"

namespace Quillane {

/// The adapter over the mediation service. It starts the service and leaves each ad format to a unit of its own.
class ApplovinAdapter final : public IAdapter, public Engine::Object {
public:
    void Init() override;
    // Only the rewarded unit is told about pauses.
    void OnApplicationPause(bool pauseStatus) override { _rewarded.OnApplicationPause(pauseStatus); }

    void LoadBanner(AdManager::BannerPosiiton position) override { _banner.Load(position); }
    void HideBanner() override { _banner.Hide(); }
    void ShowBanner() override { _banner.Show(); }

    void LoadInterstitial() override { _interstitial.Load(); }
    /// Refused while any full-screen ad is pending.
    void ShowInterstitial(AdManager::InterstitialCallback callback, const std::string& interstitialPlacement,
                          bool waitUntilLoaded, float timeOut) override;
    void HideInterstitial() override { _interstitial.Drop(); }
    void CancelInterstitial() override { _interstitial.Dispatch(false); }
    // Asks the interstitial unit alone, while ShowInterstitial also refuses when a rewarded video
    // is pending, so true does not promise a show.
    bool IsInterstitialReady() const override { return _interstitial.IsReady(); }

    bool IsRewardedVideoReady() const override { return _rewarded.IsReady(); }
    void ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override;

    bool IsMRECReady() const override { return _mrec.IsReady(); }
    void ShowMREC() override { _mrec.Show(); }
    void HideMREC() override { _mrec.Hide(); }

private:
    // Runs when the service reports that it has started, not when Init returns.
    void OnSdkReady();

    bool _isInitialized = false;
    InterstitialUnit _interstitial;
    RewardedUnit _rewarded;
    BannerUnit _banner;
    MRecUnit _mrec;
};

}  // namespace Quillane
