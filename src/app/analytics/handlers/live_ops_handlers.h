#pragma once

#include "app/analytics/event_handlers.h"
#include "services/live_ops.h"

namespace Quillane {

/// Reports each operation on an ad to the live-operations service as its family's custom event.
class AdsEventHandler_ByteBrew : public IAdsEventHandler {
public:
    void Send(const AdEvent& event) override;

protected:
    /// The operation that the service counts as one ad seen, and the type that it counts it under.
    struct Impression {
        EAdOperation Operation;
        Services::ELiveOpsAdType Type;
    };

    AdsEventHandler_ByteBrew(const char* eventName, std::optional<Impression> impression)
        : _eventName(eventName), _impression(impression) {}

private:
    const char* _eventName;
    std::optional<Impression> _impression;
};

class InterstitialEventHandler_ByteBrew final : public AdsEventHandler_ByteBrew {
public:
    InterstitialEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew("ad_is", Impression{EAdOperation::Show, Services::ELiveOpsAdType::Interstitial}) {}
};

class RewardedEventHandler_ByteBrew final : public AdsEventHandler_ByteBrew {
public:
    RewardedEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew("ad_rv", Impression{EAdOperation::Complete, Services::ELiveOpsAdType::Reward}) {}
};

class BannerEventHandler_ByteBrew final : public AdsEventHandler_ByteBrew {
public:
    BannerEventHandler_ByteBrew() : AdsEventHandler_ByteBrew("ad_bn", std::nullopt) {}
};

class OpenAdEventHandler_ByteBrew final : public AdsEventHandler_ByteBrew {
public:
    OpenAdEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew("ad_op", Impression{EAdOperation::Show, Services::ELiveOpsAdType::Interstitial}) {}
};

/// Sends every parameter as text. A later one replaces an earlier one, or a user property, of the same name.
class CustomEventHandler_ByteBrew final : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName, const CustomEventParams& params) override;
};

/// Sends a design event as a custom event that is named after its widest category.
class DesignEventHandler_ByteBrew final : public IDesignEventHandler {
public:
    static constexpr const char* KEY_CALL_COUNT = "call_cnt";
    static constexpr const char* KEY_CATEGORY_MAIN = "category_main";
    static constexpr const char* KEY_CATEGORY_SUB_1 = "category_sub_1";
    static constexpr const char* KEY_CATEGORY_SUB_2 = "category_sub_2";
    static constexpr const char* KEY_EVENT_NAME = "event_name";
    static constexpr const char* KEY_EVENT_VALUE = "event_value";

    void SendEvent(const DesignEventName& name, std::optional<float> value) override;

private:
    /// Counts one more send of this name on this installation, and returns how many came before it.
    static int AddCallCount(const std::string& eventName);
};

class FunnelEventHandler_ByteBrew final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(const FunnelStep& step) override;
};

class ResourceEventHandler_ByteBrew final : public IResourceEventHandler {
public:
    void Send(const ResourceChange& change) override;
};

class PaymentEventHandler_ByteBrew final : public IPaymentEventHandler {
public:
    void Send(const Payment& payment) override;
    void SendSubscription(const SubscriptionPayment&) override {}
};

class StageEventHandler_ByteBrew final : public IStageEventHandler {
public:
    void Send(const StageEventInfo& event) override;
};

}  // namespace Quillane
