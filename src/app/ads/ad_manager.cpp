/*
 * Passes ad requests on to the adapter, after refusing those that may not run. The adapter's
 * answer is parked in a slot of the manager, one for rewarded videos and one for interstitials,
 * and `Update` hands it to the caller. The static functions share the switches and counters in
 * `AdState` and reach the adapter through the singleton, so `Init` has to come first for any ad to
 * show. Conditional interstitials first pass a chain of checks, which also keeps the count of
 * shows.
 */
#include "app/ads/ad_manager.h"

#include "app/ads/applovin_adapter.h"
#include "app/ads/interstitial_funnel.h"
#include "app/analytics/analytics_string.h"
#include "app/service_settings.h"
#include "data/records/remote_config.h"
#include "data/save/user.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/collections/collection_extensions.h"
#include "services/ad_exchange.h"

namespace Quillane {
namespace {

using Engine::Log;
using Engine::WallClock;
using Engine::Text::Format;
using StringExtension::RemoteConfigToInt;
using enum EInterstitialAdsFunnel;

constexpr const char* KEY_HAS_SHOWN_INTERSTITIAL = "qn_am_is_ifi";
constexpr float INTERSTITIAL_WAIT_SECONDS = 5.0f;
// A floor under the remote interval, so that a setting of 0 cannot switch the cooldown off.
constexpr int MIN_INTERVAL_SECONDS = 5;

// Kept outside the component, so the static functions have an answer before the manager exists:
// everything is off.
struct AdState {
    Engine::Ref<AdManager> singleton;
    bool enable = false;
    bool enablePauseAd = false;
    bool isVisibleBanner = false;
    Engine::DateTime prvTime;
    int adCounter = 0;
};

AdState& State() {
    return Engine::Global<AdState>();
}

/// "IS_N_SECSHOW" reads "seconds;count", and a part that is missing is 0. The show that opens a window is not
/// counted, so one holds count + 1.
bool FitsInWindow() {
    const std::string setting = StringExtension::RemoteConfigToString(RemoteConfig::IS_N_SECSHOW);
    auto parts = Engine::Text::Split(setting, ';');
    // Fills up missing parts with empty strings and drops any beyond the second.
    parts.resize(2);
    const int window = CollectionExtensions::IntValue(parts[0]);
    const int count = CollectionExtensions::IntValue(parts[1]);

    // With "60;2" the first show opens a window and two more pass at counter 0 and 1; the next is
    // refused until more than 60 seconds have gone by since the opening.
    if ((WallClock::Now() - State().prvTime).TotalSeconds() > window) {
        State().prvTime = WallClock::Now();
        State().adCounter = 0;
        return true;
    }
    // The counter also grows on a refusal, so it tells how often was asked, not how often an ad
    // was allowed.
    if (State().adCounter++ < count) return true;
    Log::Info(Format("[Quillane.AdManager.CheckInterstitial] More than {0} impressions were called per {1} seconds.",
                     count, window));
    return false;
}

}  // namespace

ENGINE_REGISTER(AdManager)

template <class Result>
std::function<void(Result)> AdManager::Request<Result>::Begin(std::function<void(Result)> caller) {
    *this = {true, std::move(caller)};
    // Only stores the result, so the adapter may call it from inside its own notification. It
    // holds the address of this slot, so the manager has to be alive when it is called.
    return [this](Result result) { parked = result; };
}

template <class Result>
void AdManager::Request<Result>::Deliver() {
    // The slot is emptied first, because the callback may well ask for the next ad.
    const Request finished = std::exchange(*this, {});
    // The result is read without a test, so this may be called only once one is parked, as
    // `Update` makes sure. A caller that gave no callback is skipped.
    if (finished.callback) finished.callback(*finished.parked);
}

// Defined here because the header only declares `IAdapter`, and destroying the `unique_ptr` needs
// the complete type.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Init(const std::function<void()>& doneCallback) {
    Log::Info("[Quillane.Admanager.Init] Begin");
    if (singleton()) {
        Log::Info("[Quillane.Admanager.Init] Stop. already inited");
    } else {
        Create();
    }
    if (doneCallback) doneCallback();
}

void AdManager::Create() {
    Log::Info("[Quillane.Admanager._Init] Begin.");
    auto* manager = Engine::CreateObject("AdManager")->AddComponent<AdManager>();
    // Set before the adapter starts, because the static functions find the adapter through it.
    State().singleton = manager;
    manager->_adapter = std::make_unique<ApplovinAdapter>();
    Log::Info("ApplovinAdapter");

    Services::AdExchange::Current().SetStoreUrl(ServiceSettings::Current().storePageUrl +
                                                "?id=" + Engine::Application::Identifier());
    SetEnable(true);
    manager->_adapter->Init();
    // Keeps the adapter and any pending request alive when the scene changes.
    Engine::Scene::KeepAcrossLoads(manager->GetObject());
    Log::Info("[Quillane.Admanager._Init] End.");
}

Engine::Ref<AdManager> AdManager::singleton() {
    return State().singleton;
}

// A result that is not null also means that the singleton is there, so callers test this alone
// before they use `singleton()`.
IAdapter* AdManager::Adapter() {
    return singleton() ? singleton()->_adapter.get() : nullptr;
}

bool AdManager::Enable() {
    return State().enable;
}

void AdManager::SetEnable(bool value) {
    State().enable = value;
}

bool AdManager::EnablePauseAd() {
    return State().enablePauseAd;
}

void AdManager::SetEnablePauseAd(bool value) {
    State().enablePauseAd = value;
}

bool AdManager::IsRewardedAdReady() {
    return Adapter() && Enable() && Adapter()->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut) {
    Log::Info("[Quillane.Admanager.ShowRewardedVideo] BEGIN | placement: " + placement);
    // Answers within the call. The callback is moved away only after the last refusal, so it is
    // still whole here.
    const auto refuse = [&](const char* reason) {
        Log::Info("[Quillane.Admanager.ShowRewardedVideo] STOP | placement: " + placement + reason);
        if (callback) callback(Code::FAIL);
    };
    if (!Adapter()) return refuse(", error singleton");
    if (!Enable()) return refuse(", false == enable");
    // The slot stays pending until `Update` delivers, so a request made between the end of a video
    // and that update is refused, while one made from the callback itself goes through.
    if (singleton()->_rewarded.isPending) return refuse(", another video is pending");

    // `Begin` runs before the adapter is entered, so the slot is ready even for an answer that
    // comes within this call.
    Adapter()->ShowRewardedVideo(singleton()->_rewarded.Begin(std::move(callback)), placement, waitUntilLoaded,
                                 timeOut);
    Log::Info("[Quillane.Admanager.ShowRewardedVideo] END | placement: " + placement);
}

// Leaves the switch out of account; `ShowInterstitial` tests it itself.
bool AdManager::IsInterstitialReady() {
    return Adapter() && Adapter()->IsInterstitialReady();
}

void AdManager::LoadInterstitial() {
    if (Adapter()) Adapter()->LoadInterstitial();
}

void AdManager::ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded) {
    // A refusal answers false at once and leaves the pending request and its callback untouched.
    if (!Adapter() || !Enable() || singleton()->_interstitial.isPending) {
        if (callback) callback(false);
        return;
    }
    Adapter()->ShowInterstitial(singleton()->_interstitial.Begin(std::move(callback)), interstitialPlacement,
                                waitUntilLoaded, INTERSTITIAL_WAIT_SECONDS);
}

// Does not touch the slot: the answer arrives through the adapter and is delivered by `Update`
// like any other.
void AdManager::CancelInterstitial() {
    if (Adapter()) Adapter()->CancelInterstitial();
}

void AdManager::HideInterstitial() {
    if (!Adapter()) return;
    Adapter()->HideInterstitial();
    // Emptying the slot frees it for the next request. A result that is already parked stays, and
    // its caller still hears it at the next update.
    if (auto& request = singleton()->_interstitial; !request.parked) request = {};
}

void AdManager::ShowInterstitialByCondition(std::function<void()> callback, std::string placement) {
    // An empty function stands in for a missing one, so the paths below can call it without a
    // test.
    if (!callback) callback = [] {};
    SendFunnelStep(ADFN_ISC_S);
    if (!Enable()) return callback();

    SendFunnelStep(ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = Engine::EnumName(AnalyticsString::FB_Placement::levelend);
    // Passing this check uses up a place in the window, whether or not an ad then appears.
    if (!CheckInterstitial(User::Stage())) {
        // A refusal is used to have an ad loaded for a later attempt.
        if (!IsInterstitialReady()) LoadInterstitial();
        return callback();
    }

    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    SendFunnelStep(ADFN_ISC_6_TRY);
    // Captures copies, because it runs from a later update, when this call's arguments are gone.
    const auto onComplete = [callback, placement](bool wasShown) {
        if (wasShown) {
            SendFunnelStep(ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(placement);
        } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, {EErrorFromType::Unknown, 0, ""});
        }
        callback();
    };
    // Waits for an ad that is not loaded yet, with a limit of 5 seconds. If another interstitial
    // is pending, `onComplete` runs at once with false.
    ShowInterstitial(onComplete, placement, true);
}

// Each step is sent before its check, so the last one sent tells which check refused. The checks
// that change something come last, so a refusal by the remote switch or the stage leaves the
// first-show mark and the window as they were.
bool AdManager::CheckInterstitial(int stage) {
    SendFunnelStep(ADFN_ISC_2_ON);
    if (RemoteConfigToInt(RemoteConfig::IS_ON) == 0) {
        Log::Info("[Quillane.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }

    SendFunnelStep(ADFN_ISC_3_LV);
    if (stage < RemoteConfigToInt(RemoteConfig::IS_START_LV)) {
        Log::Info(Format("[Quillane.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {0}",
                         User::Stage()));
        return false;
    }

    SendFunnelStep(ADFN_ISC_4_INTER);
    if (IsFirstInterstitial()) {
        // The exemption is spent here, before the window is asked, so it counts as used even if no
        // ad follows.
        SetToNotFirstInterstitial();
    } else if (!IsIntervalOver()) {
        return false;
    }

    SendFunnelStep(ADFN_ISC_5_N_N);
    return FitsInWindow();
}

bool AdManager::IsFirstInterstitial() {
    return !Engine::Preferences::HasKey(KEY_HAS_SHOWN_INTERSTITIAL);
}

void AdManager::SetToNotFirstInterstitial() {
    Engine::Preferences::SetInt(KEY_HAS_SHOWN_INTERSTITIAL, 1);
}

bool AdManager::IsIntervalOver() {
    const double elapsed = (WallClock::Now() - User::LastAdTime()).TotalSeconds();
    const int interval = RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
    // A remote interval of 3 still means 5 seconds and one of 30 means 30; exactly that long is
    // enough. The log shows the remote value, without the floor.
    const bool isOver = elapsed >= std::max(MIN_INTERVAL_SECONDS, interval);
    Log::Info(Format(isOver ? "[Quillane.AdManager.IsIntervalOver] interval is over. timesec: {0},  interval: {1}"
                            : "[Quillane.AdManager.IsIntervalOver] During cooldown. timeSec: {0},  interval: {1}",
                     elapsed, interval));
    return isOver;
}

Engine::DateTime AdManager::PrevTime() {
    return State().prvTime;
}

int AdManager::CurrentAdCounter() {
    return State().adCounter;
}

void AdManager::LoadBanner(BannerPosiiton position) {
    if (Adapter() && Enable()) Adapter()->LoadBanner(position);
}

void AdManager::ShowBanner() {
    Log::Info("[QN.AdManager.ShowBanner] BEGIN");
    if (!Adapter() || !Enable() || IsVisibleBanner()) {
        Log::Info(
            Format("[QN.AdManager.ShowBanner] STOP | enable: {0},  IsVisibleBanner: {1}", Enable(), IsVisibleBanner()));
        return;
    }
    // Records that a banner was asked for, not that one is on display. Until `HideBanner` clears
    // it, further calls stop above.
    State().isVisibleBanner = true;
    Adapter()->ShowBanner();
    Log::Info("[QN.AdManager.ShowBanner] END");
}

void AdManager::HideBanner() {
    Log::Info("[QN.AdManager.HideBanner] BEGIN");
    // Does not ask whether ads are enabled, so a banner shown earlier can still be taken down
    // after they are switched off.
    if (!IsVisibleBanner()) return Log::Info("[QN.AdManager.HideBanner] STOP | false == IsVisibleBanner");

    State().isVisibleBanner = false;
    if (Adapter()) Adapter()->HideBanner();
    Log::Info("[QN.AdManager.HideBanner] END");
}

bool AdManager::IsVisibleBanner() {
    return State().isVisibleBanner;
}

bool AdManager::IsMRECReady() {
    return Adapter() && Adapter()->IsMRECReady();
}

void AdManager::ShowMREC() {
    if (Adapter()) Adapter()->ShowMREC();
}

void AdManager::HideMREC() {
    if (Adapter()) Adapter()->HideMREC();
}

// Removes a second manager. The first passes because `Create` stores the singleton only after the
// component has been added.
void AdManager::Awake() {
    if (singleton() && singleton() != this) Engine::Destroy(&GetObject());
}

void AdManager::Update() {
    // A copy, because `Deliver` empties the slot and the code is logged again afterwards.
    if (const std::optional<Code> code = _rewarded.parked) {
        Log::Info(Format("[Quillane.Admanager.InvokeCallback_ShowRewardedVideo] BEGIN | code: {0}", *code));
        _rewarded.Deliver();
        Log::Info(Format("[Quillane.Admanager.InvokeCallback_ShowRewardedVideo] PROC | code: {0},  proc 3", *code));
    }
    if (_interstitial.parked.has_value()) _interstitial.Deliver();
}

void AdManager::OnApplicationPause(bool isPaused) {
    // The adapter is given to the component only after it has been added, so it may still be null
    // here.
    if (_adapter) _adapter->OnApplicationPause(isPaused);
}

}  // namespace Quillane
