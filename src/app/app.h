#pragma once

#include <optional>
#include <string>

#include "data/kinds/system_language.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Quillane {

/// The one object that lives as long as the program. It starts everything up, one step a frame (see
/// `shell/startup_steps.h`), and then runs the routines of classes that have no component of their own.
///
/// It saves nothing on a pause or a quit: that is the game session's job.
class App : public Engine::Component {
public:
    enum class ResolutionType { Native = 0, _720 = 1, _900 = 2, _1080 = 3 };

    static constexpr ESystemLanguage DEFAULT_LAN = ESystemLanguage::English;

    /// Empty until the first one wakes.
    static Engine::Ref<App> singleton();
    /// True from the end of the start-up on.
    static bool IsInitialized();

    /// Runs a routine that outlives scene loads.
    static Engine::RoutineHandle Coroutine(Engine::Routine routine);
    static void CancelCoroutine(const Engine::RoutineHandle& handle);
    /// Stops the routine in `handle` and stores the new one there; an empty routine leaves it empty.
    static void SwapCoroutine(Engine::RoutineHandle& handle, Engine::Routine routine);
    static void ReleaseCoroutine(Engine::RoutineHandle& handle);

    /// The chosen language, kept in the preferences.
    static ESystemLanguage Language();
    static void SetLanguage(ESystemLanguage language);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool value);

    /// Raised when the remote configuration has changed a value, during the start-up or at any time after it.
    static Engine::Event<>& OnChangedRemoteConfig();

    /// Whether the app-analytics service has passed its dependency check.
    static bool IsInitedFirebase();
    static void SetIsInitedFirebase(bool value);
    /// Whether the consent procedure is still running.
    static bool IsWaitingUMPProc();
    static void SetIsWaitingUMPProc(bool value);

    static void SetResolution(ResolutionType type);
    /// Scales the screen down, never up, until its short side has this many pixels.
    static void SetResolution(int resShort);
    static void SetResolutionNactive();

    /// Activates the instance's object and keeps it across scene loads.
    static void RegistDontDestroy();
    static void LoadAppOpenAd();

    /// The application's version.
    const std::string& AppFootTail() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    Engine::Routine Co_StartUp();
    void CheckFootTail() const;
    void WelcomeBack() const;
    void InitErrorSender();
    static void LogMessageReceiver(const Engine::LogLine& line);

    bool _isInitialized = false;
    std::optional<Engine::DateTime> _pausedTime;
    int _logListener = 0;

    ENGINE_COMPONENT(App, Engine::Component)
};

}  // namespace Quillane
