/*
 * Turns each call of a family into one record, or passes its arguments on, and forwards it to that
 * family's handlers. The TryAdd overrides pick the handlers: EventDelegator::Init runs them in a
 * fixed order, which is also the order of delivery. A service whose step is not overridden hears
 * nothing from that family. Without a handler list, before Init or after Release, Forward returns
 * and the event is lost.
 */
#include "app/analytics/event_delegators.h"

#include "app/analytics/analytics_sender.h"
#include "app/analytics/analytics_v2_settings.h"
#include "app/analytics/handlers/app_analytics_handlers.h"
#include "app/analytics/handlers/attribution_handlers.h"
#include "app/analytics/handlers/live_ops_handlers.h"
#include "app/analytics/handlers/product_analytics_handlers.h"
#include "app/analytics/handlers/stage_funnel_handler.h"

namespace Quillane {

void StageEventDelegator::StartStage(const StageKey& stage) {
    // The record is a temporary that ends with this statement, so a handler that needs it later
    // has to copy it.
    Forward(&IStageEventHandler::Send, StageEventInfo{EStageOperation::StartStage, stage});
}

void StageEventDelegator::CompleteStage(const StageKey& stage, int score) {
    // The only stage operation that carries a score; for the other two the field stays empty,
    // which a handler can tell from a score of 0.
    Forward(&IStageEventHandler::Send, StageEventInfo{EStageOperation::CompleteStage, stage, score});
}

void StageEventDelegator::FailStage(const StageKey& stage) {
    Forward(&IStageEventHandler::Send, StageEventInfo{EStageOperation::FailStage, stage});
}

void StageEventDelegator::TryAddGameAnalyticsHandler() {
    Add<StageEventHandler_GameAnalytics>();
}

void StageEventDelegator::TryAddFirebaseHandler() {
    Add<StageEventHandler_Firebase>();
}

void StageEventDelegator::TryAddAdjust() {
    Add<StageEventHandler_Adjust>();
}

void StageEventDelegator::TryAddFunnel() {
    // Read once, while the handlers are being added, so a changed setting takes effect only after
    // Release and another Init. If the asset did not load, the default of true applies and the
    // handler is added.
    if (AnalyticsSender::Settings().UseStageAutoFunnel()) {
        Add<StageEventHandler_Funnel>();
    }
}

void StageEventDelegator::TryAddByteBrew() {
    Add<StageEventHandler_ByteBrew>();
}

void ResourceEventDelegator::Source(const std::string& currency, int amount, const OptionalText& placement,
                                    const std::string& itemId) {
    // The direction lies in the operation and the amount is passed on unchanged: earning 50 gives
    // Source with 50.
    Forward(&IResourceEventHandler::Send,
            ResourceChange{EResourceOperation::Source, currency, amount, placement, itemId});
}

void ResourceEventDelegator::Sink(const std::string& currency, int amount, const OptionalText& placement,
                                  const std::string& itemId) {
    // Spending 50 gives Sink with 50, not -50.
    Forward(&IResourceEventHandler::Send,
            ResourceChange{EResourceOperation::Sink, currency, amount, placement, itemId});
}

void ResourceEventDelegator::TryAddGameAnalyticsHandler() {
    Add<ResourceEventHandler_GameAnalytics>();
}

void ResourceEventDelegator::TryAddFirebaseHandler() {
    Add<ResourceEventHandler_Firebase>();
}

void ResourceEventDelegator::TryAddByteBrew() {
    Add<ResourceEventHandler_ByteBrew>();
}

void FunnelEventDelegator::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                           const std::string& eventLog) {
    // The fields are filled in declaration order, category, action, log, which differs from their
    // order in FunnelStep::Id.
    Forward(&IFunnelEventHandler::SendFunnelEvent, FunnelStep{category, action, eventLog});
}

void FunnelEventDelegator::TryAddGameAnalyticsHandler() {
    Add<FunnelEventHandler_GameAnalytics>();
}

void FunnelEventDelegator::TryAddByteBrew() {
    Add<FunnelEventHandler_ByteBrew>();
}

void CustomEventDelegator::Send(const std::string& eventName, const CustomEventParams& params) {
    // Each handler gets the same parameters by reference; when the caller leaves them out, these
    // are three empty groups.
    Forward(&ICustomEventHandler::SendCustomEvent, eventName, params);
}

void CustomEventDelegator::TryAddFirebaseHandler() {
    Add<CustomEventHandler_Firebase>();
}

void CustomEventDelegator::TryAddByteBrew() {
    Add<CustomEventHandler_ByteBrew>();
}

void PaymentEventDelegator::Send(const Payment& payment) {
    // No conversion happens here: the amount reaches each handler in hundredths, as the caller
    // gave it.
    Forward(&IPaymentEventHandler::Send, payment);
}

void PaymentEventDelegator::SendSubscription(const SubscriptionPayment& subscription) {
    // The receipt and its text both hold the purchase token, so a log line added here must leave
    // them out.
    Forward(&IPaymentEventHandler::SendSubscription, subscription);
}

void PaymentEventDelegator::TryAddGameAnalyticsHandler() {
    Add<PaymentEventHandler_GameAnalytics>();
}

void PaymentEventDelegator::TryAddFirebaseHandler() {
    Add<PaymentEventHandler_Firebase>();
}

void PaymentEventDelegator::TryAddAdjust() {
    // This service knows a product by its event token, which travels in Payment::ProductName.
    Add<PaymentEventHandler_Adjust>();
}

void PaymentEventDelegator::TryAddByteBrew() {
    Add<PaymentEventHandler_ByteBrew>();
}

void DesignEventDelegator::SendEvent(const DesignEventName& name, std::optional<float> value) {
    // An absent value is passed on as absent, so a handler can tell it from 0.
    Forward(&IDesignEventHandler::SendEvent, name, value);
}

void DesignEventDelegator::TryAddGameAnalyticsHandler() {
    Add<DesignEventHandler_GameAnalytics>();
}

void DesignEventDelegator::TryAddByteBrew() {
    Add<DesignEventHandler_ByteBrew>();
}

void MobileNotificationEventDelegate::Send(const std::string& action, const std::string& placement) {
    // Both arguments are strings, so the compiler does not notice if action and placement are
    // swapped.
    Forward(&IMobileNotificationEventHandler::Send, action, placement);
}

void MobileNotificationEventDelegate::TryAddFirebaseHandler() {
    Add<MobileNotificationEventHandler_Firebase>();
}

}  // namespace Quillane
