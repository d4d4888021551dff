/*
 * Runs the application's life cycle: it sets up the single App object, brings the services up in a
 * fixed order over many frames, and reacts to pause, resume and quit. Awake does the immediate
 * setup, and Start launches the start-up routine, which marks the app as initialized near its end.
 * Language, flags and the singleton live in one global state that the static methods share. Errors
 * in the log are forwarded to the crash log and the team's log channel.
 */
#include "app/app.h"

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_sender.h"
#include "app/device/session_time_tracker.h"
#include "app/shell/development_pings.h"
#include "app/shell/slack_logger.h"
#include "app/shell/startup_steps.h"
#include "app/shell/ump_helper.h"
#include "data/records/locale.h"
#include "data/save/user.h"
#include "data/settings/build_setting.h"
#include "data/statics/data_base.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/developer/screen_log_printer.h"
#include "services/crash_log.h"
#include "services/social.h"

namespace Quillane {
namespace {

using Engine::Log;
using Engine::NextFrame;
using Engine::Preferences;
using Engine::Screen;

constexpr const char* KEY_LANGUAGE = "qv_l";
constexpr const char* KEY_LANGUAGE_CHANGED = "qv_cl";
constexpr int FRAME_RATE = 60;
constexpr double REACTIVATION_SECONDS = 5.0;
constexpr double PAUSE_AD_SECONDS = 90.0;

// Kept apart from the App object, so flags and language can be read before Awake has set the
// singleton.
struct AppState {
    Engine::Ref<App> singleton;
    ESystemLanguage language = ESystemLanguage::Unknown;  ///< Unknown until it has been read.
    Engine::Event<> onChangedRemoteConfig;
    bool isInitedFirebase = false;
    bool isWaitingUMPProc = false;
};

AppState& State() {
    return Engine::Global<AppState>();
}

}  // namespace

ENGINE_REGISTER(App)

Engine::Ref<App> App::singleton() {
    return State().singleton;
}

bool App::IsInitialized() {
    // The singleton is tested first because it is null until the first Awake.
    return singleton() && singleton()->_isInitialized;
}

Engine::RoutineHandle App::Coroutine(Engine::Routine routine) {
    // The routine runs on the singleton, so this must not be called before Awake has set it.
    return singleton()->StartRoutine(std::move(routine));
}

void App::CancelCoroutine(const Engine::RoutineHandle& handle) {
    handle.Stop();
}

// The old routine is stopped before the new one starts, so the two do not overlap. An empty
// routine just releases the old one.
void App::SwapCoroutine(Engine::RoutineHandle& handle, Engine::Routine routine) {
    ReleaseCoroutine(handle);
    if (routine) handle = Coroutine(std::move(routine));
}

void App::ReleaseCoroutine(Engine::RoutineHandle& handle) {
    // The caller's handle is cleared before the stop, so it no longer refers to a routine that is
    // being stopped.
    CancelCoroutine(std::exchange(handle, nullptr));
}

ESystemLanguage App::Language() {
    ESystemLanguage& language = State().language;
    // The preferences are read on first use, and later calls return the cached value. A stored
    // number below 0 or above Unknown falls back to DEFAULT_LAN, so it is not cast to a value
    // outside the enum.
    if (language == ESystemLanguage::Unknown) {
        const int stored = Preferences::GetInt(KEY_LANGUAGE, static_cast<int>(DEFAULT_LAN));
        const bool isDefined = stored >= 0 && stored <= static_cast<int>(ESystemLanguage::Unknown);
        language = isDefined ? static_cast<ESystemLanguage>(stored) : DEFAULT_LAN;
    }
    return language;
}

void App::SetLanguage(ESystemLanguage language) {
    // The comparison is with the cached value, not the stored one. Setting the same language again
    // writes nothing and leaves the changed flag alone.
    if (std::exchange(State().language, language) == language) return;
    Preferences::SetInt(KEY_LANGUAGE, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() {
    return Preferences::GetInt(KEY_LANGUAGE_CHANGED) == 1;
}

void App::SetIsChangedLanguage(bool value) {
    Preferences::SetInt(KEY_LANGUAGE_CHANGED, value ? 1 : 0);
}

Engine::Event<>& App::OnChangedRemoteConfig() {
    return State().onChangedRemoteConfig;
}

bool App::IsInitedFirebase() {
    return State().isInitedFirebase;
}

void App::SetIsInitedFirebase(bool value) {
    State().isInitedFirebase = value;
}

bool App::IsWaitingUMPProc() {
    return State().isWaitingUMPProc;
}

void App::SetIsWaitingUMPProc(bool value) {
    State().isWaitingUMPProc = value;
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: return SetResolutionNactive();
        case ResolutionType::_900: return SetResolution(900);
        case ResolutionType::_1080: return SetResolution(1080);
        default: return SetResolution(720);
    }
}

// The argument is the length of the shorter side, and the longer one follows from the aspect
// ratio. For 720, a 1440x2880 screen has aspect 2.0 and becomes 720x1440, while 2880x1440 has
// aspect 0.5 and becomes 1440x720. Fractions are cut off.
void App::SetResolution(int resShort) {
    // A screen whose shorter side is below the requested length is not scaled up.
    if (std::min(Screen::Width(), Screen::Height()) < resShort) return SetResolutionNactive();

    const float aspect = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    const auto side = static_cast<float>(resShort);
    if (aspect < 1.0f) {
        Screen::SetSize({static_cast<int>(side / aspect), resShort});
    } else {
        Screen::SetSize({resShort, static_cast<int>(aspect * side)});
    }
}

void App::SetResolutionNactive() {
    Screen::SetSize(Screen::Size());
}

void App::RegistDontDestroy() {
    singleton()->GetObject().SetActive(true);
    Engine::Scene::KeepAcrossLoads(singleton()->GetObject());
}

void App::LoadAppOpenAd() {
    Log::Info("[Quillane.App.Start] Proc AppOpenAd. Not USE");
}

const std::string& App::AppFootTail() const {
    return Engine::Application::Version();
}

void App::Awake() {
    Log::Info("[Quillane.App.Awake] Proc. UMP call.");
    // The flag has to be raised before the call: if the callback ran at once and the flag were set
    // afterwards, Co_StartUp would wait forever.
    SetIsWaitingUMPProc(true);
    UMPHelper::RunUMPProc([] { SetIsWaitingUMPProc(false); });
    User::Init();
    Locale::SetLanguageSource(Language);
    ScreenLogPrinter::SetDevelopmentTest(BuildSetting::IS_DEV);

    // Error is also the level from which LogMessageReceiver forwards lines.
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        Log::SetFilter(Engine::ELogLevel::Error);
    }
    Engine::Application::SetTargetFrameRate(FRAME_RATE);

    // The first instance stays the singleton; a later one destroys its own object and leaves the
    // shared pointer as it is.
    if (singleton()) {
        Engine::Destroy(&GetObject());
    } else {
        State().singleton = this;
    }
    InitErrorSender();
}

void App::Start() {
    // Keeps a duplicate that Awake has marked for destruction from running the start-up a second
    // time.
    if (singleton() == this) StartRoutine(Co_StartUp());
}

void App::OnDestroy() {
    // Each instance removes the listener that its own InitErrorSender added.
    Log::RemoveListener(_logListener);
}

void App::OnApplicationPause(bool isPaused) {
    Log::Info(Engine::Text::Format("[Quillane.App.OnApplicationPause] Begin. pauseStatus: {0}", isPaused));
    if (isPaused) {
        SessionTimeTracker::Pause();
        // WelcomeBack measures the absence from this moment. It stays empty until the first pause,
        // so a resume that comes earlier has no effect there.
        _pausedTime = Engine::WallClock::Now();
    } else {
        SessionTimeTracker::Resume();
        WelcomeBack();
    }
    Log::Info("[Quillane.App.OnApplicationPause] End");
}

void App::OnApplicationQuit() {
    SessionTimeTracker::Quit();
}

// Runs the start-up steps one after another and gives up frames between them, so that the work is
// not done in one long stall. The order matters: the wait for the UMP callback precedes the
// service steps, and the tables are loaded before audio, analytics and ads.
Engine::Routine App::Co_StartUp() {
    using namespace StartupSteps;

    Log::Info("[Quillane.App.Start] Begin");
    RegistDontDestroy();
    co_await NextFrame();

    while (IsWaitingUMPProc()) co_await NextFrame();
    for (const auto step : {InitSessionManager, InitAdjust, InitFacebook}) {
        step();
        co_await NextFrame();
    }

    co_await Co_InitStatics();
    // The routine ends here with _isInitialized still false, so a resume while the app is quitting
    // does nothing in WelcomeBack.
    if (!DataBase::Initialized()) {
        Engine::Application::Quit(EXIT_FAILURE);  // There is no game without its tables.
        co_return;
    }
    co_await NextFrame();

    for (const auto step : {InitAudioManager, InitAnalytics}) {
        step();
        co_await NextFrame();
    }
    co_await Co_InitAdManager();
    co_await NextFrame();
    co_await NextFrame();

    SetAdvertiserTrackingEnabled(true);
    co_await NextFrame();
    UpdateRemoteConfigWithGameAnalytics();
    co_await NextFrame();
    co_await Co_UpdateRemoteConfigWithByteBrew();
    co_await NextFrame();
    co_await Co_InitMobileNotification();
    co_await NextFrame();
    co_await NextFrame();

    Log::Info("[Quillane.App.Start] Proc Init Firebase. Begin");
    co_await InitFirebase();
    co_await NextFrame();
    Log::Info("[Quillane.App.Start] Proc Init Firebase. End");
    // From here on IsInitialized returns true and WelcomeBack may show an ad after a long pause.
    _isInitialized = true;
    co_await NextFrame();

    CheckFootTail();
    Log::Info("[Quillane.App.Start] End");
    if (BuildSetting::IS_DEV() && !BuildSetting::IS_DeployAll()) StartRoutine(DevelopmentPings::Co_SendPlayTime());
}

/// Only versions x.y.0 are meant for players, so any other release build must have escaped by mistake.
void App::CheckFootTail() const {
    Log::Info("[Quillane.App.Start] Proc. Foot tail");
    const auto parts = Engine::Text::Split(AppFootTail(), '.');
    // "2.4.0" passes, while "2.4.1" and the two-part "2.4" do not. The last part is compared as
    // text, so "2.4.00" fails too.
    if (BuildSetting::IS_DEV() || (parts.size() == 3 && parts[2] == "0")) return;

    // Sent before the quit is requested; InitAnalytics has already run by the time Co_StartUp gets
    // here.
    AnalyticsSender::CustomEvent().Send("invalid_ver", {.Strings = {{"version", AppFootTail()}}});
    Engine::Application::Quit();
}

void App::WelcomeBack() const {
    // Without a pause there is no time to measure from, and before the end of start-up the
    // services used below may not be ready.
    if (!_pausedTime || !_isInitialized) return;
    const double secondsAway = (Engine::WallClock::Now() - *_pausedTime).TotalSeconds();
    // Both limits are exclusive. After exactly 5 seconds nothing happens, after 30 the app is
    // activated without an ad, and after 120 an interstitial is requested as well, if pause ads
    // are enabled.
    if (secondsAway <= REACTIVATION_SECONDS) return;

    if (auto& social = Services::Social::Current(); social.IsInitialized()) social.ActivateApp();
    if (AdManager::EnablePauseAd() && secondsAway > PAUSE_AD_SECONDS) {
        // The prompt is reported before the ad is requested, so it precedes the events of the ad
        // itself.
        AnalyticsSender::AdsInterstitialEvent().Prompt("paused");
        AdManager::ShowInterstitialByCondition(nullptr, "paused");
    }
}

void App::InitErrorSender() {
    if (BuildSetting::IS_DEV()) SlackLogger::Init();
    // The handle is kept because OnDestroy needs it to remove the listener.
    _logListener = Log::AddListener(Engine::WhileAlive(this, &LogMessageReceiver));
}

void App::LogMessageReceiver(const Engine::LogLine& line) {
    // Relies on the log levels being ordered by severity: those below Error are dropped, and Error
    // and above go to both receivers.
    if (line.level < Engine::ELogLevel::Error) return;
    Services::CrashLog::Current().Log(line.text + line.origin);
    SlackLogger::Send(line.text, line.origin);
}

}  // namespace Quillane
