#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/game_fixture.h"
#include "support/player/pacing_log.h"
#include "support/player/scripted_player.h"

namespace Testing {

/// The whole game in the hands of the `ScriptedPlayer`.
///
/// Set the environment variable TARNWICK_PLAY_TRACE to see what the player is about, every ten seconds of play.
class PlayFixture : public GameFixture {
protected:
    // Long play measures its pace in frames, and a screen checked at other shapes takes frames of its own: each screen
    // it passes through is checked at the present shape only, which steps nothing, and at every shape too with
    // TARNWICK_CHECK_PLAY set.
    PlayFixture() { checksEveryShape = std::getenv("TARNWICK_CHECK_PLAY") != nullptr; }

    /// Plays on from whatever is saved or running, with the finger lifted at the end. It throws, saying what the
    /// player was about, if `isDone` does not hold within `seconds` of play or if play has come to a standstill.
    void PlayUntil(const std::function<bool()>& isDone, double seconds);
    /// Ends with the level's presentation over and the dinosaur free to be steered.
    void PlayUntilLevel(int level);

    /// Quits, and starts again a minute later.
    void TakeABreak();
    /// The same, keeping a copy of the data folder as the quit left it.
    void KeepSaves(const std::filesystem::path& folder);
    /// Starts again on a copy of a data folder.
    void LoadSaves(const std::filesystem::path& folder);

    /// Applied at the next launch.
    Habits habits;
    PacingLog pacing;

private:
    void StepAndLog();
    void QuitForAMinute();

    std::unique_ptr<ScriptedPlayer> _player;
    Engine::Ref<Tarnwick::GameManager> _playersGame;
};

}  // namespace Testing
