/*
 * Declares the event families other than ads. Each class takes its handler list and fan-out from
 * EventDelegator; its public methods are what callers use, and its private overrides decide which
 * services get a handler. Those overrides run from the base class's Init, so a public method has
 * no effect before that. AnalyticsSender's accessors see to it by running Init before they return
 * a delegator.
 */
#pragma once

#include "app/analytics/event_delegator.h"
#include "app/analytics/event_handlers.h"

namespace Quillane {

/// Progress through numbered stages.
class StageEventDelegator final : public EventDelegator<IStageEventHandler> {
public:
    // StageKey converts implicitly, so StartStage(3) and StartStage({1, 3}) both work.
    void StartStage(const StageKey& stage);
    void CompleteStage(const StageKey& stage, int score);
    void FailStage(const StageKey& stage);

private:
    // These steps belong to Init alone. Add does not look for duplicates, so running one a second
    // time would send each event to that service twice.
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    // Adds its handler only if the settings ask for the automatic funnel.
    void TryAddFunnel() override;
    void TryAddByteBrew() override;
};

/// Virtual currency, earned (`Source`) or spent (`Sink`).
class ResourceEventDelegator final : public EventDelegator<IResourceEventHandler> {
public:
    // The placement may be absent; the item id may not.
    void Source(const std::string& currency, int amount, const OptionalText& placement, const std::string& itemId);
    void Sink(const std::string& currency, int amount, const OptionalText& placement, const std::string& itemId);

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

/// Steps of a sequence that players may drop out of.
class FunnelEventDelegator final : public EventDelegator<IFunnelEventHandler> {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog);

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

/// Events with a name and parameters of their own.
class CustomEventDelegator final : public EventDelegator<ICustomEventHandler> {
public:
    // Without `params` the event goes out with its name only.
    void Send(const std::string& eventName, const CustomEventParams& params = {});

private:
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

/// Purchases for money.
class PaymentEventDelegator final : public EventDelegator<IPaymentEventHandler> {
public:
    void Send(const Payment& payment);
    void SendSubscription(const SubscriptionPayment& subscription);

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

/// Events that are filed under categories.
class DesignEventDelegator final : public EventDelegator<IDesignEventHandler> {
public:
    // A name with categories can be given in braces, as in SendEvent({"Shop", "gem"}). The
    // constructor for a lone name is explicit, so that one has to be written as
    // DesignEventName("gem").
    void SendEvent(const DesignEventName& name, std::optional<float> value = {});

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

/// What the player did with a notification.
class MobileNotificationEventDelegate final : public EventDelegator<IMobileNotificationEventHandler> {
public:
    void Send(const std::string& action, const std::string& placement);

private:
    void TryAddFirebaseHandler() override;
};

}  // namespace Quillane
