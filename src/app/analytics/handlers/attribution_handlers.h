#pragma once

#include "app/analytics/adjust_event_settings.h"
#include "app/analytics/event_handlers.h"

namespace Quillane {

/// Reports an ad's revenue to the attribution service, and the impression milestones of full-screen ads.
class AdsEventHandler_Adjust : public IAdsEventHandler {
public:
    void Send(const AdEvent& event) override;

protected:
    using ValueStyle = AdjustEventSettings::ESpecificValueStyle;

    AdsEventHandler_Adjust(const char* className, ValueStyle family) : _className(className), _family(family) {}

private:
    const char* _className;
    ValueStyle _family;
};

class InterstitialEventHandler_Adjust final : public AdsEventHandler_Adjust {
public:
    InterstitialEventHandler_Adjust()
        : AdsEventHandler_Adjust("InterstitialEventHandler_Adjust", ValueStyle::AdImpression_Interstitial) {}
};

class RewardedEventHandler_Adjust final : public AdsEventHandler_Adjust {
public:
    RewardedEventHandler_Adjust()
        : AdsEventHandler_Adjust("RewardedEventHandler_Adjust", ValueStyle::AdImpression_RewardedVideo) {}
};

class BannerEventHandler_Adjust final : public AdsEventHandler_Adjust {
public:
    BannerEventHandler_Adjust()
        : AdsEventHandler_Adjust("BannerEventHandler_Adjust", ValueStyle::AdImpression_Banner) {}
};

/// Tracks the level token of a stage that starts or is completed, if the settings hold one.
class StageEventHandler_Adjust final : public IStageEventHandler {
public:
    void Send(const StageEventInfo& event) override;
};

class PaymentEventHandler_Adjust final : public IPaymentEventHandler {
public:
    /// Only prices that end in .33, .66 or .99 are taken for genuine.
    void Send(const Payment& payment) override;
    void SendSubscription(const SubscriptionPayment& subscription) override;
};

}  // namespace Quillane
