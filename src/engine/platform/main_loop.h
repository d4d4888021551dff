#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "engine/platform/data_folder_lock.h"
#include "engine/platform/launch_options.h"
#include "engine/platform/window.h"
#include "engine/scene/runtime.h"

namespace Engine {

/// One run of the program as its command line describes it: a `Runtime`, the window if there is one, and the stepping
/// of frames until something asks to quit.
class MainLoop {
public:
    /// Throws std::runtime_error, with a line for the player, when the data folder or the window cannot be had.
    explicit MainLoop(LaunchOptions options);

    /// Runs until the window is closed, SIGINT or SIGTERM arrives, the frames are used up or the game asks; then quits
    /// the runtime and gives the exit status. A second SIGINT or SIGTERM ends the process without quitting.
    int Run();
    /// Ends the process with `status` once `Run` has returned, without taking the game apart: by then every save is on
    /// the disk, and the system takes back the memory, the window, the sound and the data folder's lock at once, where
    /// freeing them object by object would cost processor time at every quit for nothing anyone sees.
    [[noreturn]] static void Exit(int status);

private:
    using Clock = std::chrono::steady_clock;

    bool ShouldQuit() const;
    void RunFrame();
    void PlayScript();
    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    double AwaitFrame();
    bool SaveScreenshot() const;

    LaunchOptions _options;
    DataFolderLock _lock;
    Runtime _runtime;
    std::optional<Window> _window;
    std::int64_t _framesRun = 0;
    std::size_t _nextScriptStep = 0;
    bool _isPausedByScript = false;
    Clock::time_point _lastFrame;
    Clock::time_point _frameDue;
};

}  // namespace Engine
