/*
 * Translates analytics records into calls on the product-analytics service. An ad event is first
 * mapped to one of the service's actions, and an event without an action is not sent; native ads
 * and funnel steps go out as design events whose id carries the whole message. Stages, resources
 * and payments have calls of their own, for which the handlers choose the status or flow and pass
 * the remaining values on.
 */
#include "app/analytics/handlers/product_analytics_handlers.h"

#include <fmt/format.h>

#include <optional>

#include "app/analytics/analytics_sender.h"
#include "app/analytics/debug_logger.h"
#include "app/analytics/handlers/log_texts.h"
#include "engine/core/log.h"

namespace Quillane {
namespace {

using Services::EAdAction;
using Services::EAdType;
using Services::ENoAdReason;
using Services::EProgressionStatus;
using Services::ProductAnalytics;

// Several codes share one reason, and a code that is not listed gives Unknown, so a new code needs
// its own case to be told apart.
ENoAdReason _GetAdError_FromMax(int errorCode) {
    switch (errorCode) {
        case 508:
        case 510: return ENoAdReason::InternalError;
        case 509: return ENoAdReason::NoFill;
        case 520: return ENoAdReason::Offline;
        case 524:
        case 526: return ENoAdReason::UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037: return ENoAdReason::InvalidRequest;
        default: return ENoAdReason::Unknown;
    }
}

// An operation that is neither a start nor a completion is reported as a failure.
EProgressionStatus StatusOf(EStageOperation operation) {
    if (operation == EStageOperation::StartStage) {
        return EProgressionStatus::Start;
    }
    return operation == EStageOperation::CompleteStage ? EProgressionStatus::Complete : EProgressionStatus::Fail;
}

// Lets ActionOf tie an action to certain ad types within a single case: if the condition is false
// there is no action, and Send then reports nothing.
std::optional<EAdAction> Only(bool condition, EAdAction action) {
    return condition ? std::optional(action) : std::nullopt;
}

}  // namespace

ENoAdReason GameAnalyticHelper::GetAdError(const ErrorInfo& info) {
    // The source is checked before the code because the table applies to MaxSdk codes alone; the
    // same number from elsewhere gives Unknown.
    return info.ErrorFromType == EErrorFromType::MaxSdk ? _GetAdError_FromMax(info.ErrorCode) : ENoAdReason::Unknown;
}

void AdsEventHandler_GameAnalytics::Send(const AdEvent& event) {
    const std::optional<EAdAction> action = ActionOf(event.Operation);
    // Revenue has no action in ActionOf, so it is written to the debug log here and then stops at
    // the return below. Other operations without an action are not even logged.
    if (action || event.Operation == EAdOperation::RevenuePaid) {
        DebugLogger::Log(_className, Engine::EnumName(event.Operation), LogTexts::Detailed(event));
    }
    if (!action) {
        return;
    }

    ProductAnalytics& service = ProductAnalytics::Current();
    Services::ProductAdEvent report{*action, _type, AnalyticsSender::ADS_SDK_NAME, event.Subject};
    // A reason is set only for failures; other reports keep the record's default.
    if (event.IsFailure()) {
        report.reason = GameAnalyticHelper::GetAdError(event.Error);
    } else if (*action == EAdAction::Show && _type == EAdType::RewardedVideo) {
        service.StartTimer(event.SubjectText());
        report.durationMs = service.StopTimer(event.SubjectText());
    }
    service.AdEvent(report);
}

// Depends on the ad type as well as the operation. A banner's Show gives no action, Complete and
// FailedToComplete count for rewarded ads alone, and Click counts for the types that are not
// rewarded. Failures to load, start and show share FailedShow, so the action alone does not tell
// them apart.
std::optional<EAdAction> AdsEventHandler_GameAnalytics::ActionOf(EAdOperation operation) const {
    const bool isRewarded = _type == EAdType::RewardedVideo;
    switch (operation) {
        case EAdOperation::Loaded: return EAdAction::Loaded;
        case EAdOperation::FailedToLoad:
        case EAdOperation::FailedToStart:
        case EAdOperation::FailedToShow: return EAdAction::FailedShow;
        case EAdOperation::Show: return Only(_type != EAdType::Banner, EAdAction::Show);
        case EAdOperation::Complete: return Only(isRewarded, EAdAction::RewardReceived);
        case EAdOperation::FailedToComplete: return Only(isRewarded, EAdAction::FailedShow);
        case EAdOperation::Click: return Only(!isRewarded, EAdAction::Clicked);
        default: return std::nullopt;
    }
}

void NativeAdEventHandler_GameAnalytics::Send(const AdEvent& event) {
    LogTexts::WriteNativeAdLine("NativeAdEventHandler_GameAnalytics", event);
    // The id is built from three parts, widest first: the fixed word, the operation and the
    // subject.
    const DesignEventName name("NativeAd", Engine::EnumName(event.Operation), event.SubjectText());
    ProductAnalytics::Current().DesignEvent(name.Id(), std::nullopt);
}

void StageEventHandler_GameAnalytics::Send(const StageEventInfo& event) {
    // Holds one to three steps, ordered from world to stage to state. Without a world the stage
    // name moves up to first place, so the position of a step does not tell what it is.
    std::vector<std::string> steps;
    if (event.Stage.WorldId) {
        steps.push_back(event.Stage.WorldName());
    }
    steps.push_back(event.Stage.StageName());
    if (event.Stage.StateName) {
        steps.push_back(*event.Stage.StateName);
    }
    ProductAnalytics::Current().ProgressionEvent(StatusOf(event.Operation), steps, event.Score);
}

void DesignEventHandler_GameAnalytics::SendEvent(const DesignEventName& name, std::optional<float> value) {
    ProductAnalytics::Current().DesignEvent(name.Id(), value);
}

void FunnelEventHandler_GameAnalytics::SendFunnelEvent(const FunnelStep& step) {
    Engine::Log::Info(fmt::format("[Quillane.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] {}", step.Id()));
    ProductAnalytics::Current().DesignEvent(step.Id(), std::nullopt);
}

void ResourceEventHandler_GameAnalytics::Send(const ResourceChange& change) {
    // An operation other than Source counts as Sink; the amount keeps the sign it has in the
    // record.
    const auto flow = change.Operation == EResourceOperation::Source ? Services::EResourceFlow::Source
                                                                     : Services::EResourceFlow::Sink;
    ProductAnalytics::Current().ResourceEvent(flow, change.Currency, static_cast<float>(change.Amount),
                                              change.Placement, change.ItemId);
}

void PaymentEventHandler_GameAnalytics::Send(const Payment& payment) {
    DebugLogger::Log("PaymentEventHandler_GameAnalytics", "Send", LogTexts::Purchase(payment));
    // The amount is passed on undivided, unlike in the live-operations handler, which divides it
    // by 100.
    ProductAnalytics::Current().BusinessEvent(payment.Currency, payment.Amount, payment.ItemType, payment.ItemId,
                                              payment.CartType);
}

}  // namespace Quillane
