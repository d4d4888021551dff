#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "services/provider.h"

namespace Services {

enum class EAdAction { Clicked, Show, FailedShow, RewardReceived, Loaded };
ENGINE_ENUM(EAdAction, Clicked, Show, FailedShow, RewardReceived, Loaded)

enum class EAdType { Interstitial, RewardedVideo, Banner };
ENGINE_ENUM(EAdType, Interstitial, RewardedVideo, Banner)

enum class ENoAdReason { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
ENGINE_ENUM(ENoAdReason, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache)

enum class EProgressionStatus { Start, Complete, Fail };
ENGINE_ENUM(EProgressionStatus, Start, Complete, Fail)

enum class EResourceFlow { Source, Sink };
ENGINE_ENUM(EResourceFlow, Source, Sink)

struct ProductAdEvent {
    EAdAction action = EAdAction::Show;
    EAdType type = EAdType::Interstitial;
    std::string sdkName;
    OptionalText placement;
    std::optional<ENoAdReason> reason = {};
    std::optional<std::int64_t> durationMs = {};
};

/// Collects events of fixed kinds about how the game is played. Events are accepted before `Start`, too.
class ProductAnalytics {
public:
    static ProductAnalytics& Current();
    virtual ~ProductAnalytics() = default;

    virtual void UseApplicationBuildNumber() = 0;
    virtual void Start() = 0;
    virtual void EnableAutomaticAdRevenue() = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;

    virtual void AdEvent(const ProductAdEvent& event) = 0;
    /// `steps` are one to three texts, the widest first.
    virtual void ProgressionEvent(EProgressionStatus status, const std::vector<std::string>& steps,
                                  std::optional<int> score) = 0;
    virtual void DesignEvent(const std::string& id, std::optional<float> value) = 0;
    virtual void ResourceEvent(EResourceFlow flow, const std::string& currency, float amount,
                               const OptionalText& itemType, const std::string& itemId) = 0;
    /// `amount` is in hundredths of the currency.
    virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType) = 0;

    /// Named stopwatches. A key that names none is harmless, and stops at 0 milliseconds.
    virtual void StartTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
    virtual std::int64_t StopTimer(const std::string& key) = 0;
};

}  // namespace Services
