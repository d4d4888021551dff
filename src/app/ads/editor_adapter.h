#pragma once

#include "app/ads/adapter.h"

namespace Quillane {

/// An ad network that is not there: every full-screen ad is ready, shows nothing and succeeds after a second.
class EditorAdapter final : public IAdapter {
public:
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedVideoReady() const override { return true; }
    bool IsMRECReady() const override { return false; }
    void ShowInterstitial(AdManager::InterstitialCallback callback, const std::string&, bool, float) override;
    void ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string&, bool, float) override;

    void OnApplicationPause(bool) override {}
    void Init() override {}
    void LoadBanner(AdManager::BannerPosiiton) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial() override {}
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    void ShowMREC() override {}
    void HideMREC() override {}
};

}  // namespace Quillane
