#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Quillane {

class IAdapter;

/// The one front of the ad network. It owns the adapter and decides whether an interstitial may be shown at all.
///
/// Every request is answered once: a refusal at once, anything else from this component's update, so that no caller
/// runs inside a notification of the network.
class AdManager : public Engine::Component {
public:
    /// How a rewarded video ended.
    enum class Code {
        NONE = 0,
        REWARED = 1,  ///< Closed after the reward.
        SUCCESS = 2,  ///< Closed before the reward.
        FAIL = 3,     ///< Ads are off, or another video is pending.
        CANCEL = 4,
        LOAD_FAIL = 5,  ///< None was ready, or it could not be displayed.
        TIME_OUT = 6,   ///< None became ready in time.
    };
    enum class BannerPosiiton { TOP = 0, BOTTOM = 1 };

    using RewardedCallback = std::function<void(Code)>;
    using InterstitialCallback = std::function<void(bool wasShown)>;

    AdManager();
    ~AdManager() override;

    /// Makes the manager and starts the network, once; calls back at once either way.
    static void Init(const std::function<void()>& doneCallback);
    static Engine::Ref<AdManager> singleton();

    /// On from `Init`; while it is off nothing is shown.
    static bool Enable();
    static void SetEnable(bool value);
    /// Whether coming back from a long pause brings an interstitial.
    static bool EnablePauseAd();
    static void SetEnablePauseAd(bool value);

    static bool IsRewardedAdReady();
    static void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut);

    static bool IsInterstitialReady();
    static void LoadInterstitial();
    static void ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded);
    /// Ends the pending request with false.
    static void CancelInterstitial();
    /// Drops the pending request without an answer.
    static void HideInterstitial();

    /// Shows an interstitial if `CheckInterstitial` allows it. `callback` runs when the attempt is over, shown or not.
    static void ShowInterstitialByCondition(std::function<void()> callback, std::string placement);
    /// The exposure gate: the remote switch, the start stage, the cooldown and the window. Asking counts as a show.
    static bool CheckInterstitial(int stage);
    /// The first interstitial of an installation skips the cooldown.
    static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    /// Whether the last ad of any kind closed long enough ago.
    static bool IsIntervalOver();
    /// When the present window opened, and the requests that have come in it since.
    static Engine::DateTime PrevTime();
    static int CurrentAdCounter();

    static void LoadBanner(BannerPosiiton position);
    static void ShowBanner();
    static void HideBanner();
    static bool IsVisibleBanner();

    static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();

private:
    /// One kind of ad's request in progress, and its outcome while that waits for the next update.
    template <class Result>
    struct Request {
        bool isPending = false;
        std::function<void(Result)> callback;
        std::optional<Result> parked;

        /// Holds the caller's callback and returns the one for the adapter.
        std::function<void(Result)> Begin(std::function<void(Result)> caller);
        void Deliver();
    };

    static void Create();
    /// Null before `Init`.
    static IAdapter* Adapter();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

    std::unique_ptr<IAdapter> _adapter;
    Request<Code> _rewarded;
    Request<bool> _interstitial;

    ENGINE_COMPONENT(AdManager, Engine::Component)
};

ENGINE_ENUM(AdManager::Code, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT)

}  // namespace Quillane
