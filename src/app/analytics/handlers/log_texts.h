#pragma once

#include <string>
#include <string_view>

#include "app/analytics/event_records.h"

/// How the handlers describe events in the log.
namespace Quillane::LogTexts {

/// Stands in a log line for a purchase token or a receipt.
constexpr const char* HIDDEN = "***";

/// The placement or ad-unit id, and a failure's code, source and text.
std::string Detailed(const AdEvent& event);

/// The placement or a click's ad-unit id, and a failure's source and code.
std::string Brief(const AdEvent& event);

std::string Revenue(const std::string& adUnitId, const RevenuePaidInfo& info);
std::string Purchase(const Payment& payment);

/// Native ads skip the debug switch and use the brief form.
void WriteNativeAdLine(std::string_view className, const AdEvent& event);

}  // namespace Quillane::LogTexts
