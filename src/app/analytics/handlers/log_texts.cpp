/*
 * Builds the texts that describe ad and payment records in the log. The detailed form of an ad
 * event handles failures and revenue itself and hands the rest to the brief form, so a change to
 * the brief form shows in both.
 */
#include "app/analytics/handlers/log_texts.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quillane::LogTexts {

using Engine::Text::Format;

std::string Detailed(const AdEvent& event) {
    if (event.IsFailure()) {
        return Format("placement: {0},  {1}:{2}:{3}", event.SubjectText(), event.Error.ErrorCode,
                      event.Error.ErrorFromType, event.Error.ErrorStr.value_or(""));
    }
    // Revenue needs its ad-unit label here because Brief gives that label to clicks alone.
    return event.Operation == EAdOperation::RevenuePaid ? "adUnitId: " + event.SubjectText() : Brief(event);
}

std::string Brief(const AdEvent& event) {
    if (event.IsFailure()) {
        return Format("placement: {0},  errorFrom: {1},  errorCode: {2}", event.SubjectText(),
                      event.Error.ErrorFromType, event.Error.ErrorCode);
    }
    return (event.Operation == EAdOperation::Click ? "adUnitId: " : "placement: ") + event.SubjectText();
}

// The ad-unit id appears twice: first the one passed by the caller, then the one in the revenue
// record.
std::string Revenue(const std::string& adUnitId, const RevenuePaidInfo& info) {
    return Format("adUnitId: {0},  revenue: {1},  networkName: {2},  adUnitId: {3},  placement: {4}", adUnitId,
                  info.Revenue, info.NetworkName, info.AdUnitId, info.Placement);
}

std::string Purchase(const Payment& payment) {
    return Format("productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4},  cartType: {5}",
                  payment.ProductName, payment.Currency, payment.Amount, payment.ItemType, payment.ItemId,
                  payment.CartType);
}

// The operation's name takes the place of a method name in the prefix, as in
// "[AnalyticsV2.SomeHandler.Show] placement: menu".
void WriteNativeAdLine(std::string_view className, const AdEvent& event) {
    Engine::Log::Info(
        fmt::format("[AnalyticsV2.{}.{}] {}", className, Engine::EnumName(event.Operation), Brief(event)));
}

}  // namespace Quillane::LogTexts
