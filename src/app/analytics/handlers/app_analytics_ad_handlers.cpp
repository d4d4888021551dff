/*
 * Turns one ad event into a log line and one analytics call. Send writes the line first, then
 * picks the revenue, failure or plain report of FirebaseHelper, and after a Show clears the
 * first-show flag. That flag is kept in the engine preferences under the key the subclass
 * supplies, so the log line, the event and later runs read the same value.
 */
#include "app/analytics/handlers/app_analytics_ad_handlers.h"

#include "app/analytics/debug_logger.h"
#include "app/analytics/handlers/log_texts.h"
#include "app/app.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"

namespace Quillane {
namespace {

/// The two enums list the same twelve operations in the same order.
constexpr EFirebaseAction ActionOf(EAdOperation operation) {
    // The cast goes by numeric value, so an operation added to one enum must be added at the same
    // place in the other. The asserts below pin Show and RevenuePaid.
    return static_cast<EFirebaseAction>(operation);
}

static_assert(ActionOf(EAdOperation::Show) == EFirebaseAction::show);
static_assert(ActionOf(EAdOperation::RevenuePaid) == EFirebaseAction::revenue_paid);

}  // namespace

void AdsEventHandler_Firebase::Send(const AdEvent& event) {
    WriteLine(event);
    // Revenue is tested before failure, so a RevenuePaid event goes out as an ad impression and
    // not under _eventName.
    if (event.Operation == EAdOperation::RevenuePaid) {
        FirebaseHelper::RevenuePaid(event.Revenue);
    } else if (event.IsFailure()) {
        FirebaseHelper::SendFailEvent(_eventName, ActionOf(event.Operation), event.Subject, event.Error);
    } else {
        FirebaseHelper::SendEvent(_eventName, ActionOf(event.Operation), event.Subject, IsFirst());
    }

    // Cleared after the report, so the first Show itself still carries is_first 1 and the
    // operations after it carry 0.
    if (event.Operation == EAdOperation::Show) {
        SetIsFirst(false);
    }
}

bool AdsEventHandler_Firebase::IsFirst() const {
    // A missing key reads as 1, so a new installation counts as first without any setup.
    return Engine::Preferences::GetInt(_isFirstKey, 1) == 1;
}

void AdsEventHandler_Firebase::SetIsFirst(bool value) {
    Engine::Preferences::SetInt(_isFirstKey, value ? 1 : 0);
}

// Calls LogEvent directly instead of going through FirebaseHelper::Log, so it has to test for
// initialisation itself.
void AdsEventHandler_Firebase::SendInvalidUnitIdEvent(const RevenuePaidInfo& info, const char* adType) const {
    if (!App::IsInitedFirebase()) {
        return;
    }
    DebugLogger::Log(_className, "SendInvalidUnitIdEvent", LogTexts::Revenue(info.AdUnitId, info));
    Services::AppAnalytics::Current().LogEvent(Engine::EnumName(EFirebaseEvent::ad_impression_invalid),
                                               FirebaseHelper::ImpressionParameters(info, adType));
}

void AdsEventHandler_Firebase::WriteLine(const AdEvent& event) const {
    if (_eventName == EFirebaseEvent::ad_native) {
        LogTexts::WriteNativeAdLine(_className, event);
        return;
    }
    // The detailed text stays for failures and clicks; revenue and the other successes replace it
    // below.
    std::string line = LogTexts::Detailed(event);
    if (event.Operation == EAdOperation::RevenuePaid) {
        line = LogTexts::Revenue(event.SubjectText(), event.Revenue);
    } else if (!event.IsFailure() && event.Operation != EAdOperation::Click) {
        line = Engine::Text::Format("placement: {0},  isFirst: {1}", event.SubjectText(), IsFirst());
    }
    DebugLogger::Log(_className, Engine::EnumName(event.Operation), line);
}

}  // namespace Quillane
