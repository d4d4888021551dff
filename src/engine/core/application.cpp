/*
 * Keeps the facts about the program and its screen in two state objects, which the static methods
 * fetch through `Global`. `Start` fills in the options, sizes the screen and makes the save
 * folder, so it has to run before code that relies on any of these.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"

namespace Engine {
namespace {

struct ApplicationState {
    RuntimeOptions options;
    std::optional<int> requestedExit;
    int targetFrameRate = 60;
};

struct ScreenState {
    Vector2Int size{1, 1};
    std::optional<Rect> safeArea;
};

}  // namespace

const RuntimeOptions& Application::Options() {
    return Global<ApplicationState>().options;
}

std::filesystem::path Application::PersistentDataPath() {
    return Options().dataDir / "saves";
}

int Application::TargetFrameRate() {
    return Global<ApplicationState>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Global<ApplicationState>().targetFrameRate = framesPerSecond;
}

void Application::Quit(int exitStatus) {
    auto& requested = Global<ApplicationState>().requestedExit;
    // The first request wins: after `Quit(2)`, a `Quit(0)` leaves the status at 2.
    if (!requested) requested = exitStatus;
}

std::optional<int> Application::RequestedExit() {
    return Global<ApplicationState>().requestedExit;
}

void Application::Start(RuntimeOptions options) {
    ApplicationState& state = Global<ApplicationState>();
    state.options = std::move(options);
    Screen::SetSize(state.options.screenSize);

    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(PersistentDataPath(), error);
    if (error)
        throw std::runtime_error("cannot make the folder " + PersistentDataPath().string() + ": " + error.message());
}

Vector2Int Screen::Size() {
    return Global<ScreenState>().size;
}

float Screen::LayoutScale() {
    return LayoutScaleOf(Size());
}

float Screen::LayoutScaleOf(Vector2Int size) {
    const Vector2 ratio = Vector2(size) / REFERENCE_SIZE;
    // The smaller ratio lets the layout fit both ways: 1080 by 960 gives 1 and 0.5, so the scale
    // is 0.5.
    return std::min(ratio.x, ratio.y);
}

Rect Screen::SafeArea() {
    // Worked out at each call, so without an area of its own it follows the screen's size.
    return Global<ScreenState>().safeArea.value_or(Rect::FromCorners({0, 0}, Size()));
}

void Screen::SetSize(Vector2Int size) {
    // Each side is raised to at least 1, so 0 by 600 becomes 1 by 600 and the layout scale stays
    // above 0.
    Global<ScreenState>().size = glm::max(size, Vector2Int(1));
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    Global<ScreenState>().safeArea = area;
}

}  // namespace Engine
