#pragma once

#include <deque>
#include <string>

#include "robustness/data_folder.h"
#include "robustness/effort.h"
#include "support/player/play_fixture.h"

namespace Testing {

/// How far a saved game has come.
enum class EStage { New, Early, Middle, Late };
ENGINE_ENUM(EStage, New, Early, Middle, Late)

/// The whole game in the hands of someone who presses anything at any time.
class RoughFixture : public PlayFixture {
protected:
    RoughFixture();

    /// Boots a new player, or one with the level, wallet, allies, quests and eggs of that stage.
    void BootAt(EStage stage);
    /// Plays the stage for a while so that every feature has saved, quits, and gives what is in the data folder.
    DataFolder MakeSaves(EStage stage);
    /// Ends the present run, and starts the session on those files.
    void StartOn(const DataFolder& files);
    DataFolder QuitAndRead();

    /// Presses, drags, steers, travels, pauses and restarts at random.
    void PlayAtRandom(double seconds);
    /// Leaves whatever is open by its own buttons, until the joystick moves the dinosaur and the HUD is back.
    testing::AssertionResult RegainSteering();

    template <class Range>
    auto Pick(const Range& range) {
        return *std::next(std::begin(range), chance.Range(0, static_cast<int>(std::size(range))));
    }
    bool OneIn(int count) { return chance.Range(0, count) == 0; }

    static constexpr std::string_view LAUNCH_DATE_FORMAT = "yyyy-MM-ddTHH:mm:ss";

    Engine::RandomStream chance{ChosenSeed()};
    /// Whether `PlayAtRandom` may quit or kill the game.
    bool mayRestart = true;

private:
    Engine::Vector2 AnyPixel();
    void Note(std::string action);

    void Advance(int level, int wealth, int quests);
    void FillHatchers();

    void PressWidget();
    void FollowTutorial();
    void TapAnywhere();
    void Drag();
    void Wait();
    void Wander();
    void Visit();
    void Pause();
    void Relaunch();
    void MeetFortune();

    bool IsStickFree() const;
    /// What still stands between the player and normal play; empty if nothing does.
    std::string Hindrance();
    bool StickMovesDinosaur();

    std::deque<std::string> _lastActions;
    double _secondsOfEarlierRuns = 0;
};

}  // namespace Testing
