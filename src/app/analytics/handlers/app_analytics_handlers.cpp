/*
 * Translates game events into named analytics events with typed parameters and passes them to
 * FirebaseHelper::Log, which drops them while the service is not initialised. The stage handler is
 * the one with state: a start stores its time and names, and a later end is compared with them to
 * get the time spent. The other handlers map each call directly, so the order of their calls does
 * not matter.
 */
#include "app/analytics/handlers/app_analytics_handlers.h"

#include "app/analytics/debug_logger.h"
#include "app/analytics/handlers/firebase_helper.h"
#include "app/app.h"
#include "engine/core/text.h"

namespace Quillane {
namespace {

using Engine::EnumName;
using Services::EventParameters;
using Key = EFirebaseParamKey;

constexpr const char* CUSTOM_HANDLER = "CustomEventHandler_Firebase";

// Adds world, stage and state in that order and skips empty texts, so a stage without a world
// sends no world_id at all instead of an empty one.
void AppendStage(EventParameters& parameters, const auto& names) {
    for (const auto& [key, text] : {std::pair{Key::world_id, names.World}, std::pair{Key::stage_id, names.Stage},
                                    std::pair{Key::stage_state, names.State}}) {
        if (!text.empty()) {
            parameters.push_back({EnumName(key), text});
        }
    }
}

// The value type is generic, so texts, integers and doubles share this path and each keeps its own
// type in the parameter list.
void TryAppend(EventParameters& parameters, const std::string& name, const auto& value) {
    parameters.push_back({name, value});
    DebugLogger::Log(CUSTOM_HANDLER, "TryAppend", Engine::Text::Format("name: {0},  value: {1}", name, value));
}

}  // namespace

void StageEventHandler_Firebase::Send(const StageEventInfo& event) {
    const StageKey& stage = event.Stage;
    // The world name is asked for only when there is a world id. Absent parts become empty texts,
    // which AppendStage later leaves out.
    const Names names{stage.WorldId ? stage.WorldName("D3") : "", stage.StageName("D3"), stage.StateName.value_or("")};
    if (event.Operation == EStageOperation::StartStage) {
        SendStartEvent(names);
    } else {
        // Whatever is not StartStage is sent as an end, and just CompleteStage counts as a
        // success.
        SendEndEvent(names, event.Operation == EStageOperation::CompleteStage);
    }
}

void StageEventHandler_Firebase::SendStartEvent(const Names& names) {
    // Each start overwrites the last one, so time can be measured for the latest start only.
    _startTime = Engine::WallClock::Now();
    _lastStarted = names;

    EventParameters parameters;
    AppendStage(parameters, names);
    FirebaseHelper::Log(EnumName(EFirebaseEvent::level_start), std::move(parameters));
}

void StageEventHandler_Firebase::SendEndEvent(const Names& names, bool isComplete) const {
    // Both flags are sent every time as opposite integers: a completed stage gives success 1 and
    // fail 0, any other end gives success 0 and fail 1.
    EventParameters parameters = {{EnumName(Key::success), std::int64_t{isComplete}},
                                  {EnumName(Key::fail), std::int64_t{!isComplete}}};
    AppendStage(parameters, names);
    // World, stage and state must all equal those of the last start, otherwise timespent is left
    // out. A start at 10:00:00 and a matching end at 10:01:30 give 90 seconds. The stored names
    // are not cleared, so a second end of the same stage is measured from the same start. The time
    // comes from the wall clock, so a clock change in between shifts it.
    if (names == _lastStarted) {
        parameters.push_back({EnumName(Key::timespent), (Engine::WallClock::Now() - _startTime).TotalSeconds()});
    }
    FirebaseHelper::Log(EnumName(EFirebaseEvent::level_end), std::move(parameters));
}

void ResourceEventHandler_Firebase::Send(const ResourceChange& change) {
    // Any operation other than Source is reported as spending. The event name alone tells the
    // direction, since Amount is passed on as it comes.
    const bool isEarned = change.Operation == EResourceOperation::Source;
    FirebaseHelper::Log(
        EnumName(isEarned ? EFirebaseEvent::earn_virtual_currency : EFirebaseEvent::spend_virtual_currency),
        {{EnumName(Key::virtual_currency_name), change.Currency},
         {EnumName(Key::value), std::int64_t{change.Amount}},
         {EnumName(Key::placement), change.Placement},
         {EnumName(Key::item_name), change.ItemId}});
}

// The amount is sent as the whole number received, in hundredths of the currency unit, so a price
// of 4.99 goes out as 499.
void PaymentEventHandler_Firebase::Send(const Payment& payment) {
    FirebaseHelper::Log("in_app_purchase", {{"action", "in_app_purchase"},
                                            {"currency", payment.Currency},
                                            {"amount", std::int64_t{payment.Amount}},
                                            {"item_type", payment.ItemType},
                                            {"item_id", payment.ItemId},
                                            {"cart_type", payment.CartType}});
}

void PaymentEventHandler_Firebase::SendSubscription(const SubscriptionPayment& subscription) {
    // Unlike the amount of a purchase, the price is sent as a fractional number. Of the receipt,
    // only the product id is included.
    FirebaseHelper::Log("in_app_subscription", {{"action", "in_app_subscription"},
                                                {"currency", subscription.Currency},
                                                {"price", double{subscription.Price}},
                                                {"productId", subscription.Receipt.ProductId}});
}

void CustomEventHandler_Firebase::SendCustomEvent(const std::string& eventName, const CustomEventParams& params) {
    DebugLogger::Log(CUSTOM_HANDLER, "SendCustomEvent", "Begin.  eventName: " + eventName);
    // FirebaseHelper::Log makes the same test, but stopping here also avoids building the
    // parameters and logging each one as if it were sent.
    if (!App::IsInitedFirebase()) {
        DebugLogger::Log(CUSTOM_HANDLER, "SendCustomEvent", "Stop. not inited firebase. eventName: " + eventName);
        return;
    }

    EventParameters parameters;
    for (const auto& [name, value] : params.Strings.ToList()) {
        if (value && !value->empty()) {
            TryAppend(parameters, name, *value);
        }
    }
    // Numbers have no filter like the one for texts, so a value of 0 is still sent.
    for (const auto& [name, value] : params.Longs.ToList()) {
        TryAppend(parameters, name, value);
    }
    for (const auto& [name, value] : params.Doubles.ToList()) {
        TryAppend(parameters, name, value);
    }
    FirebaseHelper::Log(eventName, std::move(parameters));
    DebugLogger::Log(CUSTOM_HANDLER, "SendCustomEvent", "End");
}

void MobileNotificationEventHandler_Firebase::Send(const std::string& action, const std::string& placement) {
    // Tested before the log call, so no line appears for a notification event that would not be
    // sent.
    if (!App::IsInitedFirebase()) {
        return;
    }
    DebugLogger::Log("MobileNotificationEventHandler_Firebase", "Send",
                     "action: " + action + ",  placement: " + placement);
    FirebaseHelper::Log("notification", {{"action", action}, {"placement", placement}});
}

}  // namespace Quillane
