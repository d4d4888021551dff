#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "session/game_manager.h"
#include "support/engine_fixture.h"
#include "support/steering.h"

namespace Testing {

/// The whole game, from its loading screen on, played through real input.
///
/// Before a boot the runtime is empty, so a test can change `options`, or write saves, assets and preferences.
/// What cannot be done in the time allowed throws, and so fails the test.
class GameFixture : public EngineFixture {
protected:
    GameFixture();

    /// Boots a player who is past the opening and the tutorial, at a level, with the zones of that level open.
    void Boot(int level = 1);
    /// Boots a player at level 12 whose counters, bars and cargo show the longest numbers of a late game.
    void BootWithLongNumbers();
    /// Boots whatever is saved (on an empty data folder, a new player) until the dinosaur can be steered.
    void BootAsSaved();
    /// The same, stopping as soon as the session has started: the loading screen is still up.
    void StartSession();
    /// Quits as the player would, and boots what that saved.
    void Reboot();
    /// Replaces a piece of a table's text, for the next boot.
    void EditTable(std::string_view table, std::string_view from, std::string_view to);

    Tarnwick::GameManager& Game() const;
    const Tarnwick::GameManagerField& Field() const { return Game().Field(); }
    Tarnwick::GameManagerStateType State() const { return Game().CurrentStateKey(); }
    Tarnwick::PlayableCharacter& Player() const;
    Engine::Vector3 PlayerPosition() const;
    void WaitForState(Tarnwick::GameManagerStateType state, double seconds = 20);

    /// Steers with the joystick around whatever is in the way, until the dinosaur is within `reach` of `goal`. False
    /// if it is not there in time, or if the session leaves the in-game state on the way.
    [[nodiscard]] bool WalkTo(Engine::Vector3 goal, float reach = 1.0f, double seconds = 60);
    /// Holds the joystick towards a direction of the world, and then lets go unless told not to.
    void Steer(Engine::Vector3 direction, double seconds, bool letGo = true);
    /// Puts the dinosaur somewhere, and steps until triggers and the camera have noticed.
    void Teleport(Engine::Vector3 position);
    /// Where a spot of the map lies, such as (1, "Hatcher1").
    static Engine::Vector3 Spot(int zone, std::string_view name);

    /// Gains one level, and plays its presentation to the end, taking the rewards.
    void GainLevel();
    /// Plays a level-up that has already begun to its end.
    void FinishLevelUp();
    /// Presses the first button with one of these names that a player could press; false if there is none.
    bool PressAnyOf(std::initializer_list<std::string_view> buttonNames);
    /// Saved if TARNWICK_SCREENSHOTS names a folder; otherwise not even drawn. Either way the screen is then laid out
    /// at 9:16 and at 9:21 too, and fails the test where two texts or icons overlap that are not meant to.
    void Shot(std::string_view name);
    /// Fails the test for each pair of texts or icons that overlap and are not meant to, at the present size and at
    /// 9:16 and 9:21 of the same width; `where` says which screen it was.
    /// `whileStill`: a shape is passed over where the frame it took to lay out changed which pieces are drawn, as when
    /// a presentation moved on to its next beat. `atEveryShape` false: only at the present size.
    void ExpectNothingOverlaps(std::string_view where, bool whileStill = false, bool atEveryShape = true);

    /// Whether every screen that opens is checked, once it has settled, as `Shot` checks it. On by default, off with
    /// TARNWICK_UNWATCHED set.
    bool checksEveryScreen = true;
    /// Whether that check lays the screen out at 9:16 and 9:21 too, which takes frames of the game's own. Off, it looks
    /// at the present shape only, and the game plays exactly as it would unwatched.
    bool checksEveryShape = true;

private:
    void AfterStep() override;
    void PushStick(Engine::Vector3 direction);

    /// The screens up now: each overlay canvas, and which parts of it are shown.
    struct Screens {
        std::vector<const Engine::SceneObject*> shown;
        std::string names;
        bool operator==(const Screens& other) const { return shown == other.shown; }
    };
    Screens ScreensUp() const;

    Screens _screens;
    int _framesSinceScreensChanged = 0;
    bool _isScreenChecked = true;
    bool _isChecking = false;
    int _frame = 0;
    std::set<std::string> _toldOverlaps;
    /// Where the overlay's pieces were at the last look, while a screen settles.
    std::map<const Engine::SceneObject*, Engine::Rect> _lastPieces;
    /// The corners of the tutorials' highlights at the last look.
    std::vector<Engine::Vector3> _lastHighlights;

    Steering _steering{[this] { Step(); }};
};

}  // namespace Testing
