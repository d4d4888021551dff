/*
 * Declares log-only counterparts of the analytics handlers, one for each kind of event. The ad
 * families share a base class that does the logging and are told apart by the label, class name
 * and counted style they pass to it. The remaining handlers implement their interfaces directly
 * and hold no state.
 */
#pragma once

#include "app/analytics/adjust_event_settings.h"
#include "app/analytics/event_handlers.h"

// These handlers only write what they receive to the log. No delegator holds one: add it in `TryAddDummyHandler`
// while you look into a family.
namespace Quillane {

/// Logs each operation on an ad.
class AdsEventHandler_Dummy : public IAdsEventHandler {
public:
    void Send(const AdEvent& event) override;

protected:
    using ValueStyle = AdjustEventSettings::ESpecificValueStyle;

    /// `label` leads each line, with "{0}" for the operation. A family with a `counted` style also counts its shows in
    /// the user profile, as the attribution handler would.
    AdsEventHandler_Dummy(const char* label, const char* className = "", ValueStyle counted = ValueStyle::Unknown)
        : _label(label), _className(className), _counted(counted) {}

private:
    // Gives the text that follows the label. For a Show it reads the profile's counts, so Send has
    // to count first.
    std::string Describe(const AdEvent& event) const;

    // This pointer and the next are stored without a copy, so the texts must outlive the handler;
    // the subclasses pass literals.
    const char* _label;
    const char* _className;
    // Unknown turns counting off. With any other style, do not run this handler beside the
    // attribution handler of the same family: both would call CountImpression for one show, and
    // the profile's count would advance twice.
    ValueStyle _counted;
};

class InterstitialEventHandler_Dummy final : public AdsEventHandler_Dummy {
public:
    InterstitialEventHandler_Dummy()
        : AdsEventHandler_Dummy("<color=#88ff55>[AnalyticsV2.Interstitial.{0}]</color>",
                                "InterstitialEventHandler_Dummy", ValueStyle::AdImpression_Interstitial) {}
};

// The rewarded style does two things: it has shows counted, and it makes Describe use the brief
// text for revenue.
class RewardedEventHandler_Dummy final : public AdsEventHandler_Dummy {
public:
    RewardedEventHandler_Dummy()
        : AdsEventHandler_Dummy("<color=#88ff55>[AnalyticsV2.RewardedVideo.{0}]</color>", "RewardedEventHandler_Dummy",
                                ValueStyle::AdImpression_RewardedVideo) {}
};

// Passes a label only. The class name can stay empty because it is used just for milestone lines,
// which a family without a counted style never writes.
class BannerEventHanlder_Dummy final : public AdsEventHandler_Dummy {
public:
    BannerEventHanlder_Dummy() : AdsEventHandler_Dummy("<color=#88ff55>[AnalyticsV2.Banner.{0}]</color>") {}
};

class NativeAdEventHandler_Dummy final : public AdsEventHandler_Dummy {
public:
    NativeAdEventHandler_Dummy() : AdsEventHandler_Dummy("[AnalyticsV2.NativeAdEventHandler_Dummy.{0}]") {}
};

class OpenAdEventHandler_Dummy final : public AdsEventHandler_Dummy {
public:
    OpenAdEventHandler_Dummy() : AdsEventHandler_Dummy("<color=#88ff55>[AnalyticsV2.OpenAd.{0}]</color>") {}
};

class StageEventHandler_Dummy final : public IStageEventHandler {
public:
    // Opens the stage line and is followed by the operation's name.
    static constexpr const char* LOG_PRIFIX = "<color=#ff8855>[AnalyticsV2]</color>";

    void Send(const StageEventInfo& event) override;
};

class CustomEventHandler_Dummy final : public ICustomEventHandler {
public:
    void SendCustomEvent(const std::string& eventName, const CustomEventParams& params) override;
};

class DesignEventHandler_Dummy final : public IDesignEventHandler {
public:
    // The value may be absent, in which case the name is logged alone.
    void SendEvent(const DesignEventName& name, std::optional<float> value) override;
};

class FunnelEventHandler_Dummy final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(const FunnelStep& step) override;
};

class ResourceEventHandler_Dummy final : public IResourceEventHandler {
public:
    void Send(const ResourceChange& change) override;
};

class PaymentEventHandler_Dummy final : public IPaymentEventHandler {
public:
    void Send(const Payment& payment) override;
    // Logs currency and price, with a fixed text in place of the receipt.
    void SendSubscription(const SubscriptionPayment& subscription) override;
};

class MobileNotificationEventHandler_Dummy final : public IMobileNotificationEventHandler {
public:
    void Send(const std::string& action, const std::string& placement) override;
};

}  // namespace Quillane
