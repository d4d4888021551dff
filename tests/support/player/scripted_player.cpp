/*
 * Plays by choosing one short action per call. Screens come before everything, then escape from
 * danger, then the HUD and the choice of an errand, and last the walk towards it. An errand is
 * reconsidered at intervals, but progress towards an unchanged target carries over. Counters of
 * waiting and of missing headway, advanced with each stride, decide when to sidestep or to give a
 * place up.
 */
#include "support/player/scripted_player.h"

#include <fmt/format.h>

#include <limits>

#include "characters/player/playable_character.h"
#include "engine/ui/ui_system.h"
#include "session/game_manager.h"
#include "session/progress/user_data.h"
#include "world/tutorial/onboarding_manager.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

namespace {

// The counters add this value instead of reading the clock, so it must match the time that each
// steer or wait is given.
constexpr double STRIDE_SECONDS = 0.1;
constexpr double THINKING_INTERVAL = 0.5;
/// A walk that gets no further than this in so long is against something, or torn between two ways round it.
constexpr float HEADWAY = 5;
constexpr double STUCK_SECONDS = 2;
constexpr double SIDESTEP_SECONDS = 0.8;
/// A walk this close to its goal that comes no nearer in so long has reached what stands there, as a stone in the
/// middle of a place: a player lets go.
constexpr float ARRIVAL_SLACK = 2.5f;
constexpr float NEARER = 0.1f;
constexpr double ARRIVAL_SECONDS = 0.5;

}  // namespace

ScriptedPlayer::ScriptedPlayer(const std::function<void()>& stepFrame, Habits habits)
    : _hands(stepFrame), _screens(_world, _hands, habits), _habits(habits) {}

void ScriptedPlayer::Act() {
    // Clearing the next thought makes the player choose afresh as soon as the field is free again.
    if (!IsInField()) {
        _screens.Attend();
        _secondsWaited = 0;
        _nextThought = 0;
        return;
    }
    if (const std::optional<Vector3> escape = _hunter.Escape()) {
        // A zero vector is an answer too: it means standing still, whereas an empty optional means
        // that there is nothing to escape.
        return *escape == Math::ZERO ? _hands.Wait(STRIDE_SECONDS) : _hands.Steer(*escape, STRIDE_SECONDS);
    }
    // A target that has vanished forces a new choice before the interval is over, because the
    // pursuit reads the target's position.
    if (Time::Unscaled() >= _nextThought || (_errand && !_errand->target)) {
        if (!_hunter.IsInFight() && !_hunter.IsBadlyHurt() && _screens.TryUseHud()) return;
        Rethink();
    }
    if (_errand) return Pursue(*_errand);
    _habits.knowsTheMap ? _hands.Wait(STRIDE_SECONDS) : Roam();
}

std::string ScriptedPlayer::Describe() const {
    const SceneObject* front = Global<UISystem>().HitTest(Steering::Rest());
    const Vector3 position = _world.Position();
    return fmt::format(
        "level {}, {} hp, at ({:.0f}, {:.0f}), state {}, tutorial step {}, errand '{}' at '{}', facing '{}'",
        UserData::Level(), _world.dinosaur->HP(), position.x, position.z, EnumName(_world.game->CurrentStateKey()),
        EnumName(OnboardingManager::CurrType()), _errand ? _errand->purpose : "",
        _errand && _errand->target ? _errand->target->GetObject().Path() : "", front ? front->Path() : "");
}

void ScriptedPlayer::Rethink() {
    const std::optional<Errand> previous = std::exchange(_errand, _errands.Choose());
    // The same target keeps its waiting time and nearest distance; resetting them at every thought
    // would stop a patience longer than the interval from ever running out.
    if (!previous || !_errand || previous->target != _errand->target) {
        _secondsWaited = 0;
        _nearest = std::numeric_limits<float>::max();
    }
    _nextThought = Time::Unscaled() + THINKING_INTERVAL;
}

void ScriptedPlayer::Pursue(const Errand& errand) {
    const Vector3 goal = errand.target->GetTransform().Position();
    const float distance = _world.DistanceTo(goal);
    // Only a gain of more than 0.1 counts as nearer, so jostling against an obstacle does not pass
    // for progress.
    if (distance < _nearest - NEARER) {
        _nearest = distance;
        _secondsNoNearer = 0;
    } else {
        _secondsNoNearer += STRIDE_SECONDS;
    }
    const bool isPlace = errand.purpose != "hunt";
    // With a reach of 3, a place blocked at 5.2 counts as reached after half a second without
    // progress, as 5.2 is within 5.5. Prey gets no such slack, since a bite needs the true reach.
    const bool isThere = distance <= errand.reach ||
                         (isPlace && distance <= errand.reach + ARRIVAL_SLACK && _secondsNoNearer >= ARRIVAL_SECONDS);
    // Headway is the distance from the last noted spot and not the path walked, so pacing to and
    // fro within 5 units still counts as stuck.
    if (isThere || _world.DistanceTo(_lastPlace) > HEADWAY) {
        _lastPlace = _world.Position();
        _secondsWithoutHeadway = 0;
    }

    if (!isThere) {
        if ((_secondsWithoutHeadway += STRIDE_SECONDS) > STUCK_SECONDS) return StepAside();
        // Who does not know the map holds the stick where the arrow points.
        const bool isStraight = !_habits.knowsTheMap && errand.purpose == "follow the arrow";
        const Vector3 way = isStraight ? goal : Steering::NextCorner(_world.Position(), goal);
        // Steering for one short stride lets the next call work out the corner again from the new
        // position.
        _hands.Steer(way - _world.Position(), STRIDE_SECONDS);
    } else if (!_hunter.IsInFight() && (_secondsWaited += STRIDE_SECONDS) > errand.patience) {
        // Most places answer only to whoever walks in.
        _errands.Shun(errand);
        StepAside();
    } else {
        _hands.Wait(STRIDE_SECONDS);
    }
}

void ScriptedPlayer::Roam() {
    constexpr float GOLDEN_ANGLE = 137.5f;
    if (_world.DistanceTo(_lastPlace) > HEADWAY) {
        _lastPlace = _world.Position();
        _secondsWithoutHeadway = 0;
    }
    if ((_secondsWithoutHeadway += STRIDE_SECONDS) > STUCK_SECONDS) {
        // Each turn adds 137.5 degrees, so headings spread out instead of soon repeating: 0,
        // 137.5, 275, then 412.5, which is 52.5.
        _roamingYaw += GOLDEN_ANGLE;
        _secondsWithoutHeadway = 0;
    }
    _hands.Steer(Math::Euler(0, _roamingYaw, 0) * Math::FORWARD, STRIDE_SECONDS);
}

void ScriptedPlayer::StepAside() {
    constexpr float GOLDEN_ANGLE = 137.5f;
    _sidestepAngle += GOLDEN_ANGLE;
    _hands.Steer(Math::Euler(0, _sidestepAngle, 0) * Math::FORWARD, SIDESTEP_SECONDS);
    // Both counters restart, so the walk or the wait that follows gets its full time before the
    // next sidestep.
    _secondsWithoutHeadway = _secondsWaited = 0;
}

}  // namespace Testing
