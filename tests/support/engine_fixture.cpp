/*
 * Runs a real runtime for each test and judges its log at the end. Launch builds the runtime from
 * the present options and listens to its log, Step drives it frame by frame, and Shutdown quits it
 * and checks that its teardown writes no files. The log is kept across restarts, so expectations
 * and counts cover the whole test. The destructor compares the error lines with the texts gathered
 * by ExpectError and AllowError, matching any part of a line.
 */
#include "support/engine_fixture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/files.h"

namespace Testing {

using Engine::ContentNode;
using Engine::Curve;
using Engine::LogLine;
using Engine::RectTransform;
using Engine::Runtime;

namespace {

// Rounds to the nearest frame: 0.5 s is 30 frames at 1/60 s, and less than half a frame is none.
int FramesIn(double seconds) {
    return Engine::Math::RoundToInt(seconds / Runtime::HEADLESS_FRAME);
}

bool IsError(const LogLine& line) {
    return line.level > Engine::ELogLevel::Warning;
}

/// The files written while a runtime that has quit is taken apart, and the hook that was there before.
std::atomic<int> syncsAfterQuit = 0;
std::atomic<void (*)()> outerSyncHook = nullptr;

// The hook is a plain function without captures, so its count and the previous hook live at file
// scope. Passing the call on keeps the previous hook working while this one stands in for it.
void CountSyncAfterQuit() {
    ++syncsAfterQuit;
    if (const auto hook = outerSyncHook.load()) hook();
}

}  // namespace

EngineFixture::EngineFixture() {
    options = _folder.HeadlessOptions();
    Launch();
}

EngineFixture::~EngineFixture() {
    // The runtime goes first, so that errors logged during its teardown are judged too.
    _runtime.reset();
    std::vector<std::string> reported;
    for (const LogLine& line : _log) {
        const auto isPartOfLine = [&](const std::string& text) { return line.text.find(text) != std::string::npos; };
        if (!IsError(line)) continue;
        // This comes before the check for context lines, so such a line can also meet an
        // expectation.
        std::erase_if(_expectedErrors, isPartOfLine);
        // It only says where the fault of the line before it lies, which is judged on its own.
        if (line.isContext) continue;
        // A line that contains an error already reported is skipped, so a fault repeated in each
        // frame fails the test once and not hundreds of times.
        if (std::ranges::any_of(_allowedErrors, isPartOfLine) || std::ranges::any_of(reported, isPartOfLine)) continue;
        ADD_FAILURE() << "Unexpected error: " << line.text << "\n  from " << line.origin;
        reported.push_back(line.text);
    }
    for (const std::string& text : _expectedErrors) ADD_FAILURE() << "Expected an error with: " << text;
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _runtime->Step();
        trace.Record();
        AfterStep();
    }
}

void EngineFixture::StepSeconds(double seconds) {
    Step(FramesIn(seconds));
}

std::pair<float, float> EngineFixture::RangeOfY(const RectTransform& rect, double seconds) {
    // Both ends start from 0, so a rectangle that moves between 5 and 20 gives {0, 20}.
    float lowest = 0, highest = 0;
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        Step();
        lowest = std::min(lowest, rect.AnchoredPosition().y);
        highest = std::max(highest, rect.AnchoredPosition().y);
    }
    return {lowest, highest};
}

Curve EngineFixture::Overshooting() {
    return Curve::FromContent(ContentNode::Parse("[[0, -0.5], [0.5, 1.5], [1, 1]]", "overshoot"));
}

bool EngineFixture::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // test after the loop covers the state that the last frame left.
        if (condition()) return true;
        Step();
    }
    return condition();
}

void EngineFixture::Restart() {
    Shutdown();
    Launch();
}

void EngineFixture::KillAndRestart() {
    Launch();
}

void EngineFixture::Shutdown() {
    // A second call does nothing. After this there is no runtime, so Launch must come before the
    // next Step.
    if (!_runtime) return;
    // The hook is set only after Quit returns, so the files saved by the quit itself are not
    // counted.
    _runtime->Quit();
    // The program ends as soon as it has quit, without taking the game apart, so what would be saved while it is
    // taken apart here would never reach the disk there.
    syncsAfterQuit = 0;
    outerSyncHook = Engine::Files::SetSyncHook(&CountSyncAfterQuit);
    _runtime.reset();
    Engine::Files::SetSyncHook(outerSyncHook);
    if (syncsAfterQuit > 0) ADD_FAILURE() << syncsAfterQuit << " files were saved after the quit";
}

void EngineFixture::Launch() {
    // Without this, the assignment below would build the new runtime while the old one still
    // lived.
    _runtime.reset();
    _runtime = std::make_unique<Runtime>(options);
    Engine::Log::AddListener([this](const LogLine& line) { _log.push_back(line); });
}

void EngineFixture::WriteAsset(std::string_view file, std::string_view content) {
    _folder.Write(std::filesystem::path("assets") / file, content);
}

Engine::SceneObject& EngineFixture::Spawn(std::string_view yaml, Engine::Transform* parent) {
    // Each spawn gets a file of its own, Spawned1, Spawned2 and so on, so a later one does not
    // overwrite an earlier template.
    const std::string path = "Spawned" + std::to_string(++_spawnCount);
    WriteAsset(path + ".yaml", yaml);
    const Engine::SceneObject* original = Engine::Resources::LoadTemplate(path);
    if (!original) throw std::runtime_error("The template did not load");
    return *Engine::Instantiate(*original, parent);
}

void EngineFixture::ExpectError(std::string text) {
    // The text goes into both lists: the first match removes it from the expected ones, and the
    // allowed entry lets repeats pass.
    _expectedErrors.push_back(text);
    AllowError(std::move(text));
}

void EngineFixture::AllowError(std::string text) {
    _allowedErrors.push_back(std::move(text));
}

int EngineFixture::CountLogLines(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

}  // namespace Testing
