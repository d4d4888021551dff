#pragma once

#include "app/ads/ad_manager.h"
#include "app/ads/mediation/ad_unit.h"

namespace Quillane {

/// Keeps one rewarded video loaded, retrying every 5 seconds, and serves one request at a time.
class RewardedUnit final : public AdUnit {
public:
    RewardedUnit() : AdUnit(Services::EAdFormat::Rewarded) {}

    void Load();
    bool IsReady() const;
    bool IsPending() const { return static_cast<bool>(_rewardedVideoCallback); }

    /// A request made while one is pending fails at once, so that it cannot cost the first its reward.
    void Show(AdManager::RewardedCallback callback, const std::string& placement, bool waitUntilLoaded, float timeOut);
    void OnApplicationPause(bool pauseStatus) const;

private:
    void OnNotification(const Services::AdNotification& notification) override;
    static Engine::Routine Co_WaitUntilReady(Engine::Ref<RewardedUnit> unit, float remaining);
    void Present() const;
    void OnTimeOut();
    void OnHidden();
    void DispatchRewardedVideo();
    void Answer(AdManager::Code code);

    OptionalText _rewardedPlacement;  ///< Of the latest request.
    AdManager::RewardedCallback _rewardedVideoCallback;
    bool _isRewarded = false;
    float _dealyedLoadTimeRewardedVideo = 0.0f;  ///< 0 unless the last load has yet to succeed.
};

}  // namespace Quillane
