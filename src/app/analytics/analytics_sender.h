#pragma once

#include <cstdint>
#include <string>

#include "app/analytics/ads_event_delegators.h"
#include "app/analytics/event_delegators.h"
#include "services/app_analytics.h"
#include "services/live_ops.h"

namespace Quillane {

class AnalyticsV2Settings;

/// The one entry of the analytics pipeline: an event goes to the delegator of its family, which hands it to one
/// handler per outside service. The first use builds the pipeline, wherever it comes from.
class AnalyticsSender {
public:
    static constexpr const char* ASSET_FILE_NAME = "AnalyticsV2Settings";
    /// The mediation service's name, as the other services know it.
    static constexpr const char* ADS_SDK_NAME = "applovin";

    /// Builds the pipeline and starts the product-analytics service, once.
    static void Init();
    static bool IsInited();
    static void SetIsInited(bool value);

    static StageEventDelegator& StageEvent();
    static OpenAdEventDelegator& AdsAppOpen();
    static InterstitialEventDelegator& AdsInterstitialEvent();
    static RewardedEventDelegator& AdsRewardedVideoEvent();
    static BannerEventDelegator& AdsBannerEvent();
    static NativeAdEventDelegator& NativeAdEvent();
    static ResourceEventDelegator& ResourceEvent();
    static FunnelEventDelegator& FunnelEvent();
    static CustomEventDelegator& CustomEvent();
    static PaymentEventDelegator& PaymentEvent();
    static DesignEventDelegator& DesignEvent();
    static MobileNotificationEventDelegate& MobileNotificationEvent();

    static void LoadSettings();
    /// The defaults stand in for an asset that is not loaded.
    static const AnalyticsV2Settings& Settings();

    /// Tells the attribution service of the first launch, once per installation and token.
    static void SendFirstOpenEvent();

    /// Pauses or resumes the product-analytics timer named `placement`.
    static void OnApplicationPause(bool pauseStatus, const std::string& placement);

    /// A mark, kept in the preferences, for events that go out once per installation.
    static bool IsSendedEvent(const std::string& eventName);
    static void SetSendedEvent(const std::string& eventName);

    /// User properties ride along with every event. Each value type has its own set of keys; when removing, the value
    /// only picks the set.
    static void AddUserProperty(const std::string& key, const std::string& value);
    static void AddUserProperty(const std::string& key, std::int64_t value);
    static void AddUserProperty(const std::string& key, int value) { AddUserProperty(key, std::int64_t{value}); }
    static void AddUserProperty(const std::string& key, double value);
    static void RemoveUserProperty(const std::string& key, const std::string& value);
    static void RemoveUserProperty(const std::string& key, std::int64_t value);
    static void RemoveUserProperty(const std::string& key, int value) { RemoveUserProperty(key, std::int64_t{value}); }
    static void RemoveUserProperty(const std::string& key, double value);

    /// Appends the text properties, then the integer ones, then the doubles.
    static void TryAppendUserPropertiesToFBParam(Services::EventParameters& fbParams);
    /// Sets every property as text; of two with one key, text wins over integer and integer over double.
    static void TryAppendUserPropertiesTo(Services::LiveOpsParameters& dest);
};

}  // namespace Quillane
