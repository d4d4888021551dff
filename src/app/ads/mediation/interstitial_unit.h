#pragma once

#include "app/ads/ad_manager.h"
#include "app/ads/mediation/ad_unit.h"

namespace Quillane {

/// Keeps one interstitial loaded, retrying after 2, 4, 8... up to 64 seconds, and serves one request at a time.
class InterstitialUnit final : public AdUnit {
public:
    InterstitialUnit() : AdUnit(Services::EAdFormat::Interstitial) {}

    void Load();
    bool IsReady() const;
    bool IsPending() const { return static_cast<bool>(_interstitialCallback); }

    void Show(AdManager::InterstitialCallback callback, const std::string& placement, bool waitUntilLoaded,
              float timeOut);
    /// Answers the pending request, if there is one.
    void Dispatch(bool wasShown);
    /// Forgets the pending request without an answer.
    void Drop() { _interstitialCallback = nullptr; }

private:
    void OnNotification(const Services::AdNotification& notification) override;
    void OnLoaded(const Services::AdNotification& notification);
    void OnLoadFailed(const Services::AdNotification& notification);

    OptionalText _interstitialPlacement;  ///< Of the latest request.
    AdManager::InterstitialCallback _interstitialCallback;
    Engine::RoutineHandle _interstitialTimeOut;
    int _retryAttempt = 0;
};

}  // namespace Quillane
