#include "engine/platform/main_loop.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/render_world.h"

namespace Engine {
namespace {

constexpr int DEFAULT_FRAME_RATE = 60;

// A signal handler can reach nothing but a static, and only one that needs no lock.
std::atomic<bool> wasSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

/// Turns SIGINT and SIGTERM into a flag for as long as it exists, so that the game saves before it ends. A second
/// signal ends the program at once, the way the first would have without this: a frame that never ends never sees the
/// flag, and whoever asked twice should not have to reach for SIGKILL.
class QuitSignals {
public:
    QuitSignals() : _onInterrupt(std::signal(SIGINT, Note)), _onTerminate(std::signal(SIGTERM, Note)) {}
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals() {
        std::signal(SIGINT, _onInterrupt);
        std::signal(SIGTERM, _onTerminate);
        wasSignalled = false;
    }

private:
    static void Note(int signal) {
        if (!wasSignalled.exchange(true)) return;
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    void (*_onInterrupt)(int);
    void (*_onTerminate)(int);
};

}  // namespace

MainLoop::MainLoop(LaunchOptions options)
    : _options(std::move(options)), _lock(_options.runtime.dataDir), _runtime(_options.runtime) {
    if (!_options.runtime.isHeadless) _window.emplace();
}

int MainLoop::Run() {
    const QuitSignals signals;
    _lastFrame = _frameDue = Clock::now();
    while (!ShouldQuit()) RunFrame();

    const bool isSaved = _options.screenshot.empty() || SaveScreenshot();
    _runtime.Quit();
    return isSaved ? Application::RequestedExit().value_or(EXIT_SUCCESS) : EXIT_FAILURE;
}

void MainLoop::Exit(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

bool MainLoop::ShouldQuit() const {
    return wasSignalled || Application::RequestedExit() || (_window && _window->WasClosed()) ||
           (_options.frames && _framesRun >= *_options.frames);
}

void MainLoop::RunFrame() {
    ++_framesRun;
    const double elapsed = _window ? AwaitFrame() : Runtime::HEADLESS_FRAME;
    if (_window) _window->Poll();
    PlayScript();

    const bool isPaused = _isPausedByScript || (_window && _window->IsMinimized());
    if (isPaused != _runtime.IsPaused()) {
        if (isPaused) Input::QueueRelease();
        _runtime.SetPaused(isPaused);
    }
    _runtime.Step(elapsed);
    if (_window) _window->Present();
}

void MainLoop::PlayScript() {
    using Action = InputScript::Action;
    using Kind = PointerEvent::Kind;
    const std::vector<InputScript::Step>& steps = _options.input.steps;
    for (; _nextScriptStep < steps.size() && steps[_nextScriptStep].frame <= _framesRun; ++_nextScriptStep) {
        const InputScript::Step& step = steps[_nextScriptStep];
        const Vector2 position(step.position.x, static_cast<float>(Screen::Height()) - step.position.y);
        switch (step.action) {
            case Action::Down: Input::Queue({Kind::Down, position}); break;
            case Action::Move: Input::Queue({Kind::Move, position}); break;
            case Action::Up: Input::Queue({Kind::Up, position}); break;
            case Action::Pause: _isPausedByScript = true; break;
            case Action::Resume: _isPausedByScript = false; break;
        }
    }
}

double MainLoop::AwaitFrame() {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : DEFAULT_FRAME_RATE;
    std::this_thread::sleep_until(_frameDue);
    const Clock::time_point now = Clock::now();
    // Counting from when the frame was due keeps the rate exact, but time lost to a slow frame is not made up.
    _frameDue = std::max(_frameDue + Clock::duration(std::chrono::seconds(1)) / rate, now);
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

bool MainLoop::SaveScreenshot() const {
    try {
        // Checked again, since anything may have taken the file's place while the game ran.
        if (!IsReplaceableFile(_options.screenshot)) {
            throw std::runtime_error(_options.screenshot.string() + " is not a regular file");
        }
        Global<RenderWorld>().Screenshot().SavePng(_options.screenshot);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("No screenshot: ") + error.what());
        return false;
    }
}

}  // namespace Engine
