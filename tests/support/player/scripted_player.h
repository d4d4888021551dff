#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/player/errands.h"
#include "support/player/habits.h"
#include "support/player/hands.h"
#include "support/player/hunter.h"
#include "support/player/screens.h"
#include "support/player/surroundings.h"

namespace Testing {

/// Plays the game as a sensible person would. It reads the game's state, and acts through the pointer alone.
///
/// It works from what it finds, so it can take over at any point of any save. It belongs to one launch: make it once
/// the session has started, and another after a restart.
class ScriptedPlayer {
public:
    /// `stepFrame` runs one frame of the game.
    explicit ScriptedPlayer(const std::function<void()>& stepFrame, Habits habits = {});
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    /// Does one small thing: a tenth of a second of steering, or a few taps.
    void Act();
    /// Lifts the finger, so that someone else can take over.
    void LetGo() { _hands.Wait(0); }
    /// Whether the dinosaur is free to be steered.
    bool IsInField() const { return !_screens.IsAnyInTheWay(); }
    /// What it is about, for the report of a run that got nowhere.
    std::string Describe() const;

private:
    void Rethink();
    void Pursue(const Errand& errand);
    void StepAside();
    /// With nothing in sight, a newcomer walks on, and turns where the way is blocked.
    void Roam();

    Surroundings _world;
    Hands _hands;
    Screens _screens;
    Habits _habits;
    Hunter _hunter{_world, _habits.knowsTheMap};
    Errands _errands{_world, _hunter, _habits.knowsTheMap};

    std::optional<Errand> _errand;
    double _nextThought = 0;
    Engine::Vector3 _lastPlace{};
    double _secondsWithoutHeadway = 0;
    double _secondsWaited = 0;
    /// How near the goal the walk has come, and how long since it last came nearer.
    float _nearest = 0;
    double _secondsNoNearer = 0;
    float _sidestepAngle = 0;
    float _roamingYaw = 0;
};

}  // namespace Testing
