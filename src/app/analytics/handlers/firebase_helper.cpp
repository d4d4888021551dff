/*
 * Builds the parameter lists for ad events and is the common exit to the analytics service. The
 * Send methods and RevenuePaid all end in Log, which tests for initialisation and adds the user
 * properties, so callers need do neither. ImpressionParameters only builds a list, which lets a
 * caller send it under another event name.
 */
#include "app/analytics/handlers/firebase_helper.h"

#include "app/analytics/analytics_sender.h"
#include "app/app.h"

namespace Quillane {

using Engine::EnumName;
using Key = EFirebaseParamKey;

// Takes the parameters by value because the user properties are appended to this copy. Before
// initialisation the event is dropped, not queued.
void FirebaseHelper::Log(const std::string& eventName, Services::EventParameters parameters) {
    if (App::IsInitedFirebase()) {
        AnalyticsSender::TryAppendUserPropertiesToFBParam(parameters);
        Services::AppAnalytics::Current().LogEvent(eventName, parameters);
    }
}

void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const OptionalText& placement,
                               bool isFirst) {
    // The flag is sent as an integer, 1 for first and 0 otherwise.
    Log(EnumName(eventName), {{EnumName(Key::action), EnumName(action)},
                              {EnumName(Key::placement), placement},
                              {EnumName(Key::is_first), std::int64_t{isFirst}}});
}

void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const OptionalText& placement,
                                   const ErrorInfo& errorInfo) {
    // A failure carries no is_first. The error code is sent as text, so 3 becomes "3".
    Log(EnumName(eventName), {{EnumName(Key::action), EnumName(action)},
                              {EnumName(Key::placement), placement},
                              {EnumName(Key::fail_platform), EnumName(errorInfo.ErrorFromType)},
                              {EnumName(Key::fail_code), std::to_string(errorInfo.ErrorCode)}});
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info) {
    Log(Services::AppAnalytics::AD_IMPRESSION_EVENT, ImpressionParameters(info));
}

Services::EventParameters FirebaseHelper::ImpressionParameters(const RevenuePaidInfo& info,
                                                               const OptionalText& adType) {
    Services::EventParameters parameters = {{"ad_platform", AnalyticsSender::ADS_SDK_NAME},
                                            {"ad_source", info.NetworkName},
                                            {"ad_unit_name", info.AdUnitId},
                                            {"ad_format", info.NetworkPlacement}};
    // RevenuePaid gives no ad type, so ordinary impressions lack this parameter; the report for an
    // invalid unit id sets it.
    if (adType) {
        parameters.push_back({"ad_type", adType});
    }
    // The same amount goes out as both value and revenue, and it must be in US dollars because the
    // currency is fixed.
    parameters.insert(parameters.end(), {{"currency", "USD"}, {"value", info.Revenue}, {"revenue", info.Revenue}});
    return parameters;
}

}  // namespace Quillane
