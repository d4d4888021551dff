/*
 * Keeps the pipeline in one shared SenderState and builds it on first use. Each event accessor
 * goes through Ready, which runs Init and then picks its delegator out of the tuple. Init loads
 * the settings before it fills the delegators, because the stage family reads them to choose its
 * handlers; then it starts product analytics, reports the first launch and raises the flag that
 * makes later calls return at once. User properties, marks and timers bypass Init and work
 * directly on the shared state, the preferences or the service.
 */
#include "app/analytics/analytics_sender.h"

#include <tuple>

#include "app/analytics/adjust_event_settings.h"
#include "app/analytics/analytics_v2_settings.h"
#include "app/analytics/debug_logger.h"
#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/scene/content_reader.h"
#include "services/attribution.h"
#include "services/product_analytics.h"

namespace Quillane {
namespace {

using Engine::Log;
using Engine::Preferences;

// Preference key of the version an installation first ran. Under a new key the stored version
// would no longer be found, and old players would count as "NEW" again.
constexpr const char* KEY_FIRST_VERSION = "C_V";

struct SenderState {
    std::tuple<StageEventDelegator, OpenAdEventDelegator, InterstitialEventDelegator, RewardedEventDelegator,
               BannerEventDelegator, NativeAdEventDelegator, ResourceEventDelegator, FunnelEventDelegator,
               CustomEventDelegator, PaymentEventDelegator, DesignEventDelegator, MobileNotificationEventDelegate>
        delegators;
    // Empty until LoadSettings succeeds, and still empty after a load that failed.
    Engine::Asset<AnalyticsV2Settings> settings;
    // Lives here because Settings returns a reference, which has to outlast the call.
    AnalyticsV2Settings defaultSettings;
    bool isInited = false;

    Engine::OrderedMap<std::string, std::string> userPropertySet_String;
    Engine::OrderedMap<std::string, std::int64_t> userPropertySet_Long;
    Engine::OrderedMap<std::string, double> userPropertySet_Double;
};

SenderState& State() {
    return Engine::Global<SenderState>();
}

// The lookup is by type, so each delegator type may stand in the tuple only once; a duplicate does
// not compile.
template <class Delegator>
Delegator& Ready() {
    AnalyticsSender::Init();
    return std::get<Delegator>(State().delegators);
}

/// Tells players who installed this very version from those who updated to it.
void SendInstallDimension() {
    const std::string version = Engine::Application::Version();
    // The current version is also the fallback, so a first run counts as new. Installed at 1.2.0,
    // a player stays "NEW" on each launch of 1.2.0; after an update to 1.3.0 the stored 1.2.0
    // differs and the result is "OLD".
    const bool isNew = Preferences::GetString(KEY_FIRST_VERSION, version) == version;
    Services::ProductAnalytics::Current().SetCustomDimension01(isNew ? "NEW" : "OLD");
    // An "OLD" player's stored version is left alone; overwriting it would turn that player "NEW"
    // on the next launch.
    if (isNew) {
        Preferences::SetString(KEY_FIRST_VERSION, version);
    }
}

}  // namespace

void AnalyticsSender::Init() {
    if (IsInited()) {
        return;
    }
    LoadSettings();
    // Release comes first because a delegator's Init returns early while it still has a handler
    // list. When Init runs again after SetIsInited(false), this replaces the old handlers instead
    // of keeping them.
    std::apply([](auto&... delegators) { ((delegators.Release(), delegators.Init()), ...); }, State().delegators);

    auto& productAnalytics = Services::ProductAnalytics::Current();
    productAnalytics.UseApplicationBuildNumber();
    productAnalytics.Start();
    productAnalytics.EnableAutomaticAdRevenue();

    SendFirstOpenEvent();
    SendInstallDimension();
    // Raised last: an accessor called from one of the steps above would still find the flag down
    // and enter Init again.
    SetIsInited(true);
}

bool AnalyticsSender::IsInited() {
    return State().isInited;
}

// Lowering the flag makes the next accessor rebuild the pipeline. Raising it before the first Init
// leaves the delegators without handlers, so their events are dropped.
void AnalyticsSender::SetIsInited(bool value) {
    State().isInited = value;
}

StageEventDelegator& AnalyticsSender::StageEvent() {
    return Ready<StageEventDelegator>();
}

OpenAdEventDelegator& AnalyticsSender::AdsAppOpen() {
    return Ready<OpenAdEventDelegator>();
}

InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() {
    return Ready<InterstitialEventDelegator>();
}

RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() {
    return Ready<RewardedEventDelegator>();
}

BannerEventDelegator& AnalyticsSender::AdsBannerEvent() {
    return Ready<BannerEventDelegator>();
}

NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() {
    return Ready<NativeAdEventDelegator>();
}

ResourceEventDelegator& AnalyticsSender::ResourceEvent() {
    return Ready<ResourceEventDelegator>();
}

FunnelEventDelegator& AnalyticsSender::FunnelEvent() {
    return Ready<FunnelEventDelegator>();
}

CustomEventDelegator& AnalyticsSender::CustomEvent() {
    return Ready<CustomEventDelegator>();
}

PaymentEventDelegator& AnalyticsSender::PaymentEvent() {
    return Ready<PaymentEventDelegator>();
}

DesignEventDelegator& AnalyticsSender::DesignEvent() {
    return Ready<DesignEventDelegator>();
}

MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
    return Ready<MobileNotificationEventDelegate>();
}

void AnalyticsSender::LoadSettings() {
    auto& settings = State().settings;
    // A loaded asset is kept, even when the pipeline is rebuilt. After a failed load the handle is
    // empty, so the next call tries again.
    if (settings) {
        Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
        return;
    }
    settings = Engine::Resources::Load<AnalyticsV2Settings>(std::string("Quillane/") + ASSET_FILE_NAME);
    if (settings) {
        Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
    } else {
        Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    }
}

const AnalyticsV2Settings& AnalyticsSender::Settings() {
    // Does not trigger a load: a caller that comes before LoadSettings gets the defaults.
    return State().settings ? *State().settings : State().defaultSettings;
}

void AnalyticsSender::SendFirstOpenEvent() {
    const std::string token = AdjustEventSettings::Instance()
                                  .TryGetFirstOpenEventToken(AdjustEventSettings::EFirstOpenStyle::App)
                                  .value_or("");
    // A missing token has become an empty one above. Nothing is marked in that case, so a token
    // configured later is still sent.
    if (token.empty() || IsSendedEvent(token)) {
        return;
    }
    // Marked before the call to the service, so the event is handed over at most once; the mark
    // stays whatever becomes of the call.
    SetSendedEvent(token);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + token);
    Services::Attribution::Current().TrackEvent(token, std::nullopt);
}

void AnalyticsSender::OnApplicationPause(bool pauseStatus, const std::string& placement) {
    if (pauseStatus) {
        Services::ProductAnalytics::Current().PauseTimer(placement);
    } else {
        Services::ProductAnalytics::Current().ResumeTimer(placement);
    }
}

bool AnalyticsSender::IsSendedEvent(const std::string& eventName) {
    // Any stored value other than 1 counts as not sent.
    return Preferences::GetInt(eventName) == 1;
}

void AnalyticsSender::SetSendedEvent(const std::string& eventName) {
    // The event name itself is the preference key, so it must not match a key used for something
    // else.
    Preferences::SetInt(eventName, 1);
}

void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value) {
    // An earlier value under the same key is replaced. Init is not needed, so properties can be
    // set before the first event, and a rebuild keeps them.
    State().userPropertySet_String[key] = value;
}

void AnalyticsSender::AddUserProperty(const std::string& key, std::int64_t value) {
    State().userPropertySet_Long[key] = value;
}

void AnalyticsSender::AddUserProperty(const std::string& key, double value) {
    State().userPropertySet_Double[key] = value;
}

void AnalyticsSender::RemoveUserProperty(const std::string& key, const std::string&) {
    State().userPropertySet_String.erase(key);
}

void AnalyticsSender::RemoveUserProperty(const std::string& key, std::int64_t) {
    State().userPropertySet_Long.erase(key);
}

void AnalyticsSender::RemoveUserProperty(const std::string& key, double) {
    State().userPropertySet_Double.erase(key);
}

void AnalyticsSender::TryAppendUserPropertiesToFBParam(Services::EventParameters& fbParams) {
    // Entries are added without looking for duplicates: a key held in two sets appears twice in
    // the list.
    const auto append = [&](const auto& properties) {
        for (const auto& [name, value] : properties) {
            fbParams.push_back({name, value});
        }
    };
    append(State().userPropertySet_String);
    append(State().userPropertySet_Long);
    append(State().userPropertySet_Double);
}

void AnalyticsSender::TryAppendUserPropertiesTo(Services::LiveOpsParameters& dest) {
    // Assignment overwrites, so the sets are applied from the weakest to the strongest. With
    // "level" stored as 2.5, 3 and "three", the result is "three". An entry that the caller
    // already had under that name is replaced too.
    const auto set = [&](const auto& properties) {
        for (const auto& [name, value] : properties) {
            dest[name] = Engine::Text::ToString(value);
        }
    };
    set(State().userPropertySet_Double);
    set(State().userPropertySet_Long);
    set(State().userPropertySet_String);
}

}  // namespace Quillane
