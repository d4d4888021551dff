#pragma once

#include "app/analytics/event_handlers.h"
#include "services/product_analytics.h"

namespace Quillane {

class GameAnalyticHelper {
public:
    /// The product-analytics service's reason for an ad error; it knows only the mediation service's codes.
    static Services::ENoAdReason GetAdError(const ErrorInfo& info);
};

/// Reports to the product-analytics service those operations on an ad that it has an action for.
class AdsEventHandler_GameAnalytics : public IAdsEventHandler {
public:
    void Send(const AdEvent& event) override;

protected:
    AdsEventHandler_GameAnalytics(const char* className, Services::EAdType type) : _className(className), _type(type) {}

private:
    std::optional<Services::EAdAction> ActionOf(EAdOperation operation) const;

    const char* _className;
    Services::EAdType _type;
};

class InterstitialEventHandler_GameAnalytics final : public AdsEventHandler_GameAnalytics {
public:
    InterstitialEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics("InterstitialEventHandler_GameAnalytics", Services::EAdType::Interstitial) {}
};

class RewardedEventHandler_GameAnalytics final : public AdsEventHandler_GameAnalytics {
public:
    RewardedEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics("RewardedEventHandler_GameAnalytics", Services::EAdType::RewardedVideo) {}
};

class BannerEventHandler_GameAnalytics final : public AdsEventHandler_GameAnalytics {
public:
    BannerEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics("BannerEventHandler_GameAnalytics", Services::EAdType::Banner) {}
};

/// The service has no ad type for native ads, so they go out as design events.
class NativeAdEventHandler_GameAnalytics final : public IAdsEventHandler {
public:
    void Send(const AdEvent& event) override;
};

class StageEventHandler_GameAnalytics final : public IStageEventHandler {
public:
    void Send(const StageEventInfo& event) override;
};

class DesignEventHandler_GameAnalytics final : public IDesignEventHandler {
public:
    void SendEvent(const DesignEventName& name, std::optional<float> value) override;
};

class FunnelEventHandler_GameAnalytics final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(const FunnelStep& step) override;
};

class ResourceEventHandler_GameAnalytics final : public IResourceEventHandler {
public:
    void Send(const ResourceChange& change) override;
};

class PaymentEventHandler_GameAnalytics final : public IPaymentEventHandler {
public:
    void Send(const Payment& payment) override;
    void SendSubscription(const SubscriptionPayment&) override {}
};

}  // namespace Quillane
