/*
 * Translates analytics records into calls on the live-operations service. Most handlers flatten
 * their record into a map of text parameters and send it as a custom event, while payments, stage
 * progress and ad impressions use the service's dedicated calls. Apart from the per-name call
 * counter of design events, which is kept in the preferences, the handlers hold no state that
 * changes between sends.
 */
#include "app/analytics/handlers/live_ops_handlers.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "app/analytics/analytics_sender.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"

namespace Quillane {
namespace {

using Engine::EnumName;
using Engine::Text::ToString;
using Services::ELiveOpsProgress;
using Services::LiveOps;
using Services::LiveOpsParameters;

// An operation that is neither a start nor a completion is reported as failed.
ELiveOpsProgress ProgressOf(EStageOperation operation) {
    if (operation == EStageOperation::StartStage) {
        return ELiveOpsProgress::Started;
    }
    return operation == EStageOperation::CompleteStage ? ELiveOpsProgress::Completed : ELiveOpsProgress::Failed;
}

}  // namespace

void AdsEventHandler_ByteBrew::Send(const AdEvent& event) {
    // The impression comes on top of the custom event below, and only for the single operation
    // that the family names. A rewarded ad therefore counts once it is completed, an interstitial
    // once it is shown, and a banner not at all.
    if (_impression && event.Operation == _impression->Operation) {
        LiveOps::Current().AdEvent(_impression->Type, event.Subject);
    }

    const bool isRevenue = event.Operation == EAdOperation::RevenuePaid;
    LiveOpsParameters parameters;
    parameters["action"] = EnumName(event.Operation);
    // For revenue the subject goes under "unit_id", which leaves "placement" free for the value
    // that the revenue branch takes from its own record.
    parameters[isRevenue || event.Operation == EAdOperation::Click ? "unit_id" : "placement"] = event.Subject;
    if (event.IsFailure()) {
        parameters["error_type"] = EnumName(event.Error.ErrorFromType);
        parameters["error_code"] = ToString(event.Error.ErrorCode);
        parameters["error_str"] = event.Error.ErrorStr;
    } else if (isRevenue) {
        parameters["placement"] = event.Revenue.Placement;
        parameters["network_name"] = event.Revenue.NetworkName;
        parameters["network_placement"] = event.Revenue.NetworkPlacement;
        parameters["revenue"] = ToString(event.Revenue.Revenue);
    }
    LiveOps::Current().CustomEvent(_eventName, parameters);
}

void CustomEventHandler_ByteBrew::SendCustomEvent(const std::string& eventName, const CustomEventParams& params) {
    LiveOpsParameters parameters;
    AnalyticsSender::TryAppendUserPropertiesTo(parameters);
    for (const auto& [name, value] : params.Strings.ToList()) {
        // A string without a value is skipped, so it does not blank out a user property of the
        // same name.
        if (value) {
            parameters[name] = value;
        }
    }
    for (const auto& [name, value] : params.Longs.ToList()) {
        parameters[name] = ToString(value);
    }
    for (const auto& [name, value] : params.Doubles.ToList()) {
        parameters[name] = ToString(value);
    }
    LiveOps::Current().CustomEvent(eventName, parameters);
}

void DesignEventHandler_ByteBrew::SendEvent(const DesignEventName& name, std::optional<float> value) {
    constexpr std::array CATEGORY_KEYS = {KEY_CATEGORY_MAIN, KEY_CATEGORY_SUB_1, KEY_CATEGORY_SUB_2};

    LiveOpsParameters parameters;
    parameters[KEY_CALL_COUNT] = ToString(AddCallCount(name.EventName));
    for (std::size_t depth = 0; depth < name.Categories.size(); ++depth) {
        // Depth 0 is the widest category. There are three keys, and at() throws on a fourth
        // category instead of reading past the array.
        parameters[CATEGORY_KEYS.at(depth)] = name.Categories[depth];
    }
    parameters[KEY_EVENT_NAME] = name.EventName;
    if (value) {
        parameters[KEY_EVENT_VALUE] = ToString(*value);
    }
    // A name without categories has no front element to read, so the event name stands in for it.
    LiveOps::Current().CustomEvent(name.Categories.empty() ? name.EventName : name.Categories.front(), parameters);
}

// The stored number is read before it is raised: with 4 stored, 5 is written and 4 is returned. At
// the largest int the counter stays put instead of wrapping to a negative number.
int DesignEventHandler_ByteBrew::AddCallCount(const std::string& eventName) {
    const std::string key = "deh_bb_" + eventName;
    const int count = Engine::Preferences::GetInt(key);
    Engine::Preferences::SetInt(key, Engine::Math::SaturatingAdd(count, 1));
    return count;
}

void FunnelEventHandler_ByteBrew::SendFunnelEvent(const FunnelStep& step) {
    Engine::Log::Info(fmt::format("[Quillane.AnalyticsV2.Funnel.ByteBrew.SendFunnelEvent] {}", step.Id()));
    LiveOps::Current().CustomEvent(step.Id(), {});
}

void ResourceEventHandler_ByteBrew::Send(const ResourceChange& change) {
    LiveOpsParameters parameters;
    parameters["currency"] = change.Currency;
    parameters["amount"] = ToString(change.Amount);
    parameters["placement"] = change.Placement;
    parameters["itemId"] = change.ItemId;
    LiveOps::Current().CustomEvent(EnumName(change.Operation), parameters);
}

void PaymentEventHandler_ByteBrew::Send(const Payment& payment) {
    // The amount is held in hundredths, so 499 is sent as 4.99.
    LiveOps::Current().PurchaseEvent("Android", "USD", static_cast<float>(payment.Amount) / 100.0f, payment.ItemId,
                                     payment.ItemType);
}

void StageEventHandler_ByteBrew::Send(const StageEventInfo& event) {
    // A stage without a score passes no value, which keeps it distinct from a score of 0.
    const OptionalText score = event.Score ? OptionalText(ToString(*event.Score)) : std::nullopt;
    LiveOps::Current().ProgressionEvent(ProgressOf(event.Operation), event.Stage.WorldName(), event.Stage.StageName(),
                                        score);
}

}  // namespace Quillane
