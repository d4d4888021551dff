/*
 * Forwards ad, stage and payment events to the attribution service, which knows most events by a
 * token. Each handler first filters out what should not be tracked, then finds the token or the
 * revenue data and calls Attribution::Current(). Ad shows pass through the impression counter,
 * which returns the milestones just reached, and stage tokens come from AdjustEventSettings.
 * Several filters return without a log line, so silence in the log can be normal.
 */
#include "app/analytics/handlers/attribution_handlers.h"

#include <cmath>

#include "app/analytics/analytics_sender.h"
#include "app/analytics/analytics_v2_settings.h"
#include "app/analytics/debug_logger.h"
#include "app/analytics/handlers/impression_counter.h"
#include "app/analytics/handlers/log_texts.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "services/attribution.h"

namespace Quillane {
namespace {

using Engine::Text::Format;
using Services::Attribution;

constexpr const char* PAYMENT_HANDLER = "PaymentEventHandler_Adjust";

/// A stage counts as a level unless its world or stage type says that it is something else.
bool IsLevel(const StageKey& stage) {
    // An absent type counts as a match, and both tests must pass. A stage with no world type and
    // the configured stage type is a level; one with a different world type is not, whatever its
    // stage type.
    const auto& settings = AnalyticsSender::Settings().StageSettings();
    return (!stage.WorldType || stage.WorldType == settings.AdjustKey_World()) &&
           (!stage.StageType || stage.StageType == settings.AdjustKey_Stage());
}

}  // namespace

void AdsEventHandler_Adjust::Send(const AdEvent& event) {
    // An interstitial's Start is only logged; nothing is tracked or counted for it.
    if (event.Operation == EAdOperation::Start && _family == ValueStyle::AdImpression_Interstitial) {
        DebugLogger::Log(_className, "Start", LogTexts::Brief(event));
    } else if (event.Operation == EAdOperation::Show && _family != ValueStyle::AdImpression_Banner) {
        // Counting has a lasting effect, so CountImpression must run once per show. It may return
        // no milestone, and then nothing is tracked; otherwise each one sends its own token.
        // Banner shows never get here and are not counted.
        DebugLogger::Log(_className, "Show", LogTexts::Brief(event));
        for (const ImpressionMilestone& milestone : CountImpression(_family)) {
            DebugLogger::Log(_className, "TrySendImpressionEvent",
                             Format("valueStyle: {0},  value: {1}", milestone.Style, milestone.Count));
            Attribution::Current().TrackEvent(milestone.Token, std::nullopt);
        }
    } else if (event.Operation == EAdOperation::RevenuePaid) {
        const RevenuePaidInfo& info = event.Revenue;
        DebugLogger::Log(_className, "RevenuePaid", LogTexts::Revenue(event.SubjectText(), info));
        // Sent for each family, banners included. The currency is fixed, so info.Revenue must
        // already be in US dollars.
        Attribution::Current().TrackAdRevenue(
            {"applovin_max_sdk", {info.Revenue, "USD"}, info.NetworkName, info.AdUnitId, info.Placement});
    }
}

void StageEventHandler_Adjust::Send(const StageEventInfo& event) {
    if (event.Operation == EStageOperation::FailStage || !IsLevel(event.Stage)) {
        return;
    }
    using ActionStyle = AdjustEventSettings::ESpecificActionStyle;
    // Failed stages have already returned, so whatever is not a start is looked up as an end.
    const bool isStart = event.Operation == EStageOperation::StartStage;
    const auto token = AdjustEventSettings::Instance().TryGetSpecificEventToken(
        AdjustEventSettings::ESpecificValueStyle::Level, isStart ? ActionStyle::Start : ActionStyle::End,
        event.Stage.StageId);
    // A stage without a token, or with an empty one, is an ordinary case and is skipped without a
    // log line.
    if (token && !token->empty()) {
        DebugLogger::Log("StageEventHandler_Adjust", isStart ? "SendStartEvent" : "SendCompleteEvent",
                         Format("valueStyle: Level,  stageId: {0}", event.Stage.StageId));
        Attribution::Current().TrackEvent(*token, std::nullopt);
    }
}

void PaymentEventHandler_Adjust::Send(const Payment& payment) {
    // Amount is in hundredths. 499 gives a price of 4.99 and cents of 99, and is tracked; 500
    // gives cents of 0, so it is logged as an error and dropped. The test uses the integer
    // remainder, which keeps it free of floating-point rounding.
    const double price = payment.Amount * 0.01;
    const int cents = payment.Amount % 100;
    if (cents != 33 && cents != 66 && cents != 99) {
        Engine::Log::Error(Format("[PaymentEventHandler_Adjust] found invalid price. {0},  itemType: {1},  itemId: {2}",
                                  price, payment.ItemType, payment.ItemId));
        return;
    }
    DebugLogger::Log(PAYMENT_HANDLER, "Send", LogTexts::Purchase(payment));
    // The product name is passed where the other handlers pass an event token.
    Attribution::Current().TrackEvent(payment.ProductName, Services::Revenue{price, payment.Currency});
}

void PaymentEventHandler_Adjust::SendSubscription(const SubscriptionPayment& subscription) {
    const StoreReceipt& receipt = subscription.Receipt;
    // Receipts from any other store are left out, without a log line.
    if (!receipt.IsPlayStore) {
        return;
    }
    // The price is rounded up to a whole number before it becomes text, so 4.99 is sent as 5.
    const std::string price = Engine::Text::ToString(std::ceil(double{subscription.Price}), "0");
    const std::string purchaseTime = std::to_string(receipt.PurchaseDate.ToUnixSeconds());
    Attribution::Current().TrackSubscription({price, subscription.Currency, receipt.ProductId, receipt.OrderId,
                                              subscription.ReceiptStr, receipt.PurchaseToken, purchaseTime});
    // The service receives the real purchase token, while the log gets the HIDDEN text in its
    // place.
    DebugLogger::Log(
        PAYMENT_HANDLER, "SendSubscription",
        Format("currency: {0},  price: {1},  productID: {2},  orderId: {3},  "
               "googleReceipt.purchaseToken: {4},  purchaseDateTimeStemp: {5}",
               subscription.Currency, price, receipt.ProductId, receipt.OrderId, LogTexts::HIDDEN, purchaseTime));
}

}  // namespace Quillane
