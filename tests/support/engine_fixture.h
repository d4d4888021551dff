#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "support/finger.h"
#include "support/state_trace.h"
#include "support/temporary_folder.h"

namespace Testing {

/// A fault brought into a shipped table by replacing `from` with `to`, and the line the game must write for it.
struct TableFault {
    const char* table;
    const char* from;
    const char* to;
    const char* error;
};

/// A real, headless runtime on an empty data folder, with a fixed seed and date.
///
/// A test fails on any error line that it did not announce with `ExpectError`. Set the environment variable
/// TARNWICK_TEST_LOG to see the whole log.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    /// Runs `frames` frames of 1/60 s.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until `condition` holds; false if it still does not after `seconds`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The lowest and the highest anchored y that a rectangle takes in the frames of `seconds`, from 0.
    std::pair<float, float> RangeOfY(const Engine::RectTransform& rect, double seconds);
    /// A slide that starts by backing off and then overshoots its end.
    static Engine::Curve Overshooting();

    /// Quits as the player would, and starts again on the same data folder with the present `options`.
    void Restart();
    /// Starts again without a quit, so that nothing more is saved.
    void KillAndRestart();
    /// Quits and destroys the runtime, for a test that tampers with the files before `Launch`.
    void Shutdown();
    void Launch();
    Engine::Runtime& GetRuntime() { return *_runtime; }
    /// Runs after each frame that `Step` runs, for a fixture that watches the game as it goes.
    virtual void AfterStep() {}

    /// Puts a file (path with extension) ahead of the shipped assets.
    void WriteAsset(std::string_view file, std::string_view content);
    /// Instantiates a template written in place.
    Engine::SceneObject& Spawn(std::string_view yaml, Engine::Transform* parent = nullptr);
    template <class T>
    T& Spawn(std::string_view yaml, Engine::Transform* parent = nullptr) {
        return *Engine::Ref(Spawn(yaml, parent).GetComponentInChildren<T>(true));
    }

    /// Requires that an error or exception line containing `text` is logged during the test, and allows any number.
    void ExpectError(std::string text);
    /// Allows such lines without requiring one.
    void AllowError(std::string text);
    /// How many lines of any level so far contain `text`.
    int CountLogLines(std::string_view text) const;
    const std::vector<Engine::LogLine>& LogLines() const { return _log; }

    /// Applied at the next launch.
    Engine::RuntimeOptions options;
    /// Follows the game frame by frame, if asked to by the environment.
    StateTrace trace;
    /// Presses, drags and scrolls the UI through real input.
    Finger finger{[this] { Step(); }};

private:
    TemporaryFolder _folder;
    std::vector<Engine::LogLine> _log;
    std::vector<std::string> _expectedErrors;
    std::vector<std::string> _allowedErrors;
    std::unique_ptr<Engine::Runtime> _runtime;
    int _spawnCount = 0;
};

}  // namespace Testing
