/*
 * Writes analytics events to the log as readable text and sends nothing to a service. Most
 * handlers format their input into a single line or block. The ad handler does more: for a family
 * with a counted style, a Show goes through CountImpression, which changes the counts in the user
 * profile, and each milestone reached gets a line of its own. Secret receipt data is replaced by
 * LogTexts::HIDDEN.
 */
#include "app/analytics/handlers/diagnostic_handlers.h"

#include "app/analytics/debug_logger.h"
#include "app/analytics/handlers/impression_counter.h"
#include "app/analytics/handlers/log_texts.h"
#include "data/save/user.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quillane {

using Engine::Log;
using Engine::Text::Format;

void AdsEventHandler_Dummy::Send(const AdEvent& event) {
    // Counting comes before Describe, which reads the profile's counts, so the line for a Show
    // already includes that show. The milestones are held back until the main line is written.
    std::vector<ImpressionMilestone> milestones;
    if (event.Operation == EAdOperation::Show && _counted != ValueStyle::Unknown) {
        milestones = CountImpression(_counted);
    }
    // The label is itself a format string; the operation fills its "{0}".
    Log::Info(Format(_label, event.Operation) + " " + Describe(event));
    for (const auto& [style, count, token] : milestones) {
        DebugLogger::Log(_className, "TrySendImpressionEvent",
                         Format("valueStyle: {0},  value: {1},  token: {2}", style, count, token));
    }
}

std::string AdsEventHandler_Dummy::Describe(const AdEvent& event) const {
    // Both counts are printed for every family, including those that do not count their own shows.
    if (event.Operation == EAdOperation::Show) {
        return Format("placement: {0},  adImpCnt: {1},  rvImpCnt: {2}", event.SubjectText(), User::AdImpressionCount(),
                      User::RvImpressionCount());
    }
    // Rewarded revenue falls through to the brief text; the other families get the detailed one.
    if (event.Operation == EAdOperation::RevenuePaid && _counted != ValueStyle::AdImpression_RewardedVideo) {
        return LogTexts::Detailed(event);
    }
    return LogTexts::Brief(event);
}

void StageEventHandler_Dummy::Send(const StageEventInfo& event) {
    const StageKey& stage = event.Stage;
    std::string line = Format("{0} {1}\n  - ", LOG_PRIFIX, event.Operation);
    // World, state and score are optional and leave no trace in the line when absent; the stage
    // name is always written.
    if (stage.WorldId) {
        line += stage.WorldName() + ",  ";
    }
    line += stage.StageName();
    if (stage.StateName) {
        line += ",  stateName: " + *stage.StateName;
    }
    // Tests for presence, not for the value, so a score of 0 is still printed.
    if (event.Score) {
        line += Format(",  score: {0}", *event.Score);
    }
    Log::Info(line);
}

void CustomEventHandler_Dummy::SendCustomEvent(const std::string& eventName, const CustomEventParams& params) {
    std::string line = "eventName: " + eventName + "\n  - String Params | ";
    for (const auto& [name, value] : params.Strings.ToList()) {
        // An absent text is shown as an empty one, so its name stays visible here although
        // CustomEventHandler_Firebase would not send it.
        line += name + ":  " + value.value_or("") + ",  ";
    }
    line += "\n  - Long Params | ";
    for (const auto& [name, value] : params.Longs.ToList()) {
        line += Format("{0}:  {1}, ", name, value);
    }
    line += "\n  - Double Params | ";
    for (const auto& [name, value] : params.Doubles.ToList()) {
        line += Format("{0}:  {1},  ", name, value);
    }
    DebugLogger::Log("CustomEventHandler_Dummy", "SendCustomEvent", line);
}

void DesignEventHandler_Dummy::SendEvent(const DesignEventName& name, std::optional<float> value) {
    // Without a value the line ends after the name; a value of 0 is still appended.
    Log::Info("<color=#ff8855>[Analytics.DesignEventHandler_Dummy.SendEvent]</color> " + name.Id() +
              (value ? Format(",  {0}", *value) : ""));
}

void FunnelEventHandler_Dummy::SendFunnelEvent(const FunnelStep& step) {
    Log::Info("<color=ff8855>[Analytics]</color> SendFunnelEvent\n" + step.Id());
}

void ResourceEventHandler_Dummy::Send(const ResourceChange& change) {
    // Placeholders go by index, so the operation, passed last as {4}, is printed first.
    Log::Info(
        Format("<color=ff8855>[Analytics]</color> {4}\n  - currency: {0},  amount: {1},  placement: {2},  itemId: {3}",
               change.Currency, change.Amount, change.Placement.value_or(""), change.ItemId, change.Operation));
}

void PaymentEventHandler_Dummy::Send(const Payment& payment) {
    // The amount is printed as received, in hundredths, so a price of 4.99 reads 499.
    Log::Info(
        Format("<color=#88ff55>[AnalyticsV2.Payment.Send]</color> "
               "productName: {0},  currency: {1},  amount: {2},  itemType: {3},  cartType: {4}",
               payment.ProductName, payment.Currency, payment.Amount, payment.ItemType, payment.CartType));
}

void PaymentEventHandler_Dummy::SendSubscription(const SubscriptionPayment& subscription) {
    // Only currency and price are shown; no field of the receipt reaches the log.
    Log::Info(
        Format("<color=#88ff55>[AnalyticsV2.Payment.SendSubscription]</color>currency: {0},  price: {1}, receipt: {2}",
               subscription.Currency, subscription.Price, LogTexts::HIDDEN));
}

void MobileNotificationEventHandler_Dummy::Send(const std::string& action, const std::string& placement) {
    DebugLogger::Log("MobileNotificationEventHandler_Dummy", "Send",
                     "Action: " + action + ",  Placement: " + placement);
}

}  // namespace Quillane
