#pragma once

namespace Testing {

/// What kind of player a `ScriptedPlayer` is.
struct Habits {
    /// Keeps the boosts running and multiplies rewards. Otherwise it watches no video at all.
    bool watchesVideos = false;
    /// Knows where everything is. Otherwise it is new to the island: it follows the tutorial's arrow while one is
    /// shown, goes for what it sees on the screen, and finds its way only home, once its cargo is full.
    bool knowsTheMap = true;
    /// Where the tutorial points, waits until its ring and hand have come and been read before it taps, as a player
    /// who looks first. Otherwise it taps the ring at once.
    bool readsThePointing = false;
};

}  // namespace Testing
