#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace Services {

enum class EAdFormat { Interstitial, Rewarded, Banner, MRec };
ENGINE_ENUM(EAdFormat, Interstitial, Rewarded, Banner, MRec)

enum class EAdViewPosition { TopCenter, BottomCenter };
ENGINE_ENUM(EAdViewPosition, TopCenter, BottomCenter)

enum class EAdSignal {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RevenuePaid,
    RewardReceived,
    Expanded,
    Collapsed
};
ENGINE_ENUM(EAdSignal, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RevenuePaid, RewardReceived,
            Expanded, Collapsed)

struct AdError {
    int code = 0;
    std::string codeName;
    std::string message;
};

struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string networkPlacement;
    double revenue = 0.0;  ///< US dollars.
};

struct AdReward {
    int amount = 0;
    std::string label;
};

/// Something that happened to an ad.
struct AdNotification {
    EAdSignal signal = EAdSignal::Loaded;
    std::string adUnitId;
    AdInfo info = {};
    AdError error = {};    ///< Set for the two failures.
    AdReward reward = {};  ///< Set for `RewardReceived`.
};

/// Loads and shows ads of whichever network pays best.
///
/// Notifications come on the main thread and never inside a call. Showing a full-screen ad uses it up, and always ends
/// in `Hidden` or `DisplayFailed`.
class Mediation {
public:
    using Listener = std::function<void(const AdNotification&)>;

    static Mediation& Current();
    virtual ~Mediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Start(std::function<void()> onReady) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void ShowDebugger() = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    /// Sets the one listener of a format.
    virtual void Listen(EAdFormat format, Listener listener) = 0;

    virtual void Load(EAdFormat format, const std::string& adUnitId) = 0;

    // Interstitial and rewarded ads.
    virtual bool IsReady(EAdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(EAdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // Banners and medium rectangles, which start loading when they are created.
    virtual void CreateView(EAdFormat format, const std::string& adUnitId, EAdViewPosition position) = 0;
    virtual void SetViewBackground(EAdFormat format, const std::string& adUnitId, Engine::Color color) = 0;
    virtual void ShowView(EAdFormat format, const std::string& adUnitId) = 0;
    virtual void HideView(EAdFormat format, const std::string& adUnitId) = 0;
    virtual void DestroyView(EAdFormat format, const std::string& adUnitId) = 0;
};

}  // namespace Services
