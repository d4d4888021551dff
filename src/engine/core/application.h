#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// How a `Runtime` is started.
struct RuntimeOptions {
    std::filesystem::path dataDir;                 ///< Holds `saves/`, `preferences.json` and `services/`.
    std::vector<std::filesystem::path> assetDirs;  ///< Searched, in this order, before the shipped assets.
    bool isDevelopmentBuild = false;
    Vector2Int screenSize{540, 960};
    std::optional<std::uint64_t> seed;  ///< None for a fresh one.
    bool isHeadless = false;            ///< No window or sound, and every clock follows the frames.
    std::string now;                    ///< The local time at launch, as 2031-03-01T09:00:00; empty for the real one.
    bool logsToStandardError = true;
};

/// Facts about the running program, and the way to end it.
class Application {
public:
    static const RuntimeOptions& Options();
    static bool IsDevelopmentBuild() { return Options().isDevelopmentBuild; }
    static bool IsHeadless() { return Options().isHeadless; }
    /// The folder of the save files; it exists.
    static std::filesystem::path PersistentDataPath();

    // From Settings/Application.
    static const std::string& Name();
    static const std::string& Identifier();
    static const std::string& Version();
    static const std::vector<std::string>& ScenePaths();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Ends the program after this frame.
    static void Quit(int exitStatus = 0);
    /// The status given to `Quit`, once it has been called.
    static std::optional<int> RequestedExit();

private:
    friend class Runtime;
    static void Start(RuntimeOptions options);
};

/// The drawing surface, in pixels from the lower left. Its size is never 0.
class Screen {
public:
    /// The screen that the interface is laid out for; a smaller one draws it scaled down.
    static constexpr Vector2 REFERENCE_SIZE{1080, 1920};

    static Vector2Int Size();
    /// Screen pixels per pixel of the interface's layout: how large the interface is drawn here.
    static float LayoutScale();
    /// The same on a screen of this size.
    static float LayoutScaleOf(Vector2Int size);
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// The part that no notch covers; the whole screen unless set.
    static Rect SafeArea();

    static void SetSize(Vector2Int size);
    static void SetSafeArea(std::optional<Rect> area);
};

}  // namespace Engine
