#pragma once

namespace Testing {

/// What kind of player a `ScriptedPlayer` is.
struct Habits {
    /// Keeps the boosts running and multiplies rewards. Otherwise it watches no video at all.
    bool watchesVideos = false;
};

}  // namespace Testing
