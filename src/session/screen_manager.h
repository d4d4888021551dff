#pragma once

#include <functional>

namespace Tarnwick {

/// Plays full-screen presentations one at a time, in the order in which they were reserved.
class ScreenManager {
public:
    /// A presentation. It must call `done` exactly once, which it may do before it returns.
    using Directing = std::function<void(std::function<void()> done)>;

    /// Popups and interstitials hold back while this is true.
    static bool IsPlaying();
    /// With `pauseBattle`, nobody takes damage while it plays.
    static void ReserveDirecting(Directing action, bool pauseBattle = true);
    /// Whether a presentation was started.
    static bool TryPlay();
    static void OnDirectingDone();
};

}  // namespace Tarnwick
