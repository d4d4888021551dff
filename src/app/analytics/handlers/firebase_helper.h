#pragma once

#include <string>

#include "app/analytics/event_records.h"
#include "engine/core/enum.h"
#include "services/app_analytics.h"

namespace Quillane {

// The names of these values are the texts that the app-analytics service is sent.
enum class EFirebaseEvent {
    ad_interstitial,
    ad_rewarded,
    ad_banner,
    ad_impression_invalid,
    ad_native,
    ad_openad,
    level_start,
    level_end,
    tutorial_complete,
    earn_virtual_currency,
    spend_virtual_currency
};
ENGINE_ENUM(EFirebaseEvent, ad_interstitial, ad_rewarded, ad_banner, ad_impression_invalid, ad_native, ad_openad,
            level_start, level_end, tutorial_complete, earn_virtual_currency, spend_virtual_currency)

enum class EFirebaseAction {
    load,
    fail_load,
    loaded,
    prompt,
    start,
    fail_start,
    show,
    fail_show,
    complete,
    fail_complete,
    click,
    revenue_paid
};
ENGINE_ENUM(EFirebaseAction, load, fail_load, loaded, prompt, start, fail_start, show, fail_show, complete,
            fail_complete, click, revenue_paid)

enum class EFirebaseParamKey {
    action,
    placement,
    is_first,
    world_id,
    stage_id,
    stage_state,
    fail,
    success,
    timespent,
    virtual_currency_name,
    item_name,
    value,
    fail_platform,
    fail_code
};
ENGINE_ENUM(EFirebaseParamKey, action, placement, is_first, world_id, stage_id, stage_state, fail, success, timespent,
            virtual_currency_name, item_name, value, fail_platform, fail_code)

/// Builds the events of the app-analytics service. Until its dependency check has passed, they are dropped.
class FirebaseHelper {
public:
    /// Logs an event with the user properties after its own parameters.
    static void Log(const std::string& eventName, Services::EventParameters parameters);

    static void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const OptionalText& placement,
                          bool isFirst);
    static void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const OptionalText& placement,
                              const ErrorInfo& errorInfo);
    static void RevenuePaid(const RevenuePaidInfo& info);

    /// The parameters that describe an impression; "ad_type" is among them only when `adType` is given.
    static Services::EventParameters ImpressionParameters(const RevenuePaidInfo& info, const OptionalText& adType = {});
};

}  // namespace Quillane
