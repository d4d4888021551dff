#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/ads/ad_placements.h"
#include "engine/core/event.h"

/// The game's door to ads. Every callback is called exactly once, possibly inside the call and possibly seconds later:
/// a component guards its own with `Engine::WhileAlive`.
namespace Tarnwick::AdsHelper {

class Banner {
public:
    /// Only the first call acts.
    static void Load(EBannerPosition bannerPosition);
    /// An error before `Load`.
    static void Show();
    static void Hide();

    static bool IsLoaded();
    static bool IsVisibled();
    static EBannerPosition BannerPositionEnum();
};

class Interstitial {
public:
    static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_is_sk";

    /// Whether "IS_ON" was 1 when this was first asked.
    static bool IsOnByRemoteConfig();
    static bool IsAdReady();

    /// The player has bought interstitials off.
    static bool HasNoAds();
    static void SetHasNoAds(bool value);
    /// Never on in a release build.
    static bool IsOnSkippedCheat();
    static void SetIsOnSkippedCheat(bool value);
    /// A note for callers; `Show` does not look at it.
    static bool Paused();
    static void SetPaused(bool value);

    /// `doneCallback` runs when the attempt is over, whatever came of it, and after 30 seconds at the latest.
    static void Show(EInterstitialPlacement placement, std::function<void()> doneCallback);
    /// The same, with the chance in percent that the remote-configuration row `probKey` holds.
    static void ShowWithProb(EInterstitialPlacement placement, std::string_view probKey,
                             std::function<void()> doneCallback);
};

class RewardedVideo {
public:
    static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

    static bool IsAdReady();

    /// Earns every reward without a video. Never on in a release build.
    static bool IsOnSkippedCheat();
    static void SetIsOnSkippedCheat(bool value);

    /// Waits up to 5 seconds for a video and shows it. Grant the reward only if `doneCallback` gets true.
    static void Show(ERewardedPlacement placement, std::function<void(bool isEarned)> doneCallback);
    /// The same, with `extInfo` appended to the placement's name.
    static void ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                            std::function<void(bool isEarned)> doneCallback);

    /// Raised after the caller's callback with the same value, except when the cheat has skipped the video.
    static Engine::Event<bool>& OnDonePlaying();
};

}  // namespace Tarnwick::AdsHelper
