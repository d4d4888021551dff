#pragma once

#include <string>

#include "app/ads/ad_manager.h"

namespace Quillane {

/// What `AdManager` needs of an ad network. A show calls back once, possibly inside the call.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void Init() = 0;

    virtual void LoadBanner(AdManager::BannerPosiiton position) = 0;
    virtual void HideBanner() = 0;
    /// Loads the banner first if need be.
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(AdManager::InterstitialCallback callback, const std::string& interstitialPlacement,
                                  bool waitUntilLoaded, float timeOut) = 0;
    /// Drops the pending request without calling back.
    virtual void HideInterstitial() = 0;
    /// Ends the pending request with false.
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string& placement,
                                   bool waitUntilLoaded, float timeOut) = 0;

    virtual bool IsMRECReady() const = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Quillane
