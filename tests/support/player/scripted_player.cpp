#include "support/player/scripted_player.h"

#include <fmt/format.h>

#include "characters/player/playable_character.h"
#include "engine/ui/ui_system.h"
#include "session/game_manager.h"
#include "session/progress/user_data.h"
#include "world/tutorial/onboarding_manager.h"

namespace Testing {

using namespace Engine;
using namespace Tarnwick;

namespace {

constexpr double STRIDE_SECONDS = 0.1;
constexpr double THINKING_INTERVAL = 0.5;
/// How long it walks against something, and how long it waits for a place to answer, before it tries otherwise.
constexpr double STUCK_SECONDS = 1.5;
constexpr double PATIENCE_SECONDS = 8;

}  // namespace

ScriptedPlayer::ScriptedPlayer(const std::function<void()>& stepFrame, Habits habits)
    : _hands(stepFrame), _screens(_world, _hands, habits) {}

void ScriptedPlayer::Act() {
    _isInField = !_screens.TryAttend();
    if (!_isInField) {
        _lastHeadway = Time::Unscaled();
        _nextThought = 0;
        return;
    }
    if (const std::optional<Vector3> escape = _hunter.Escape()) {
        return *escape == Math::ZERO ? _hands.Wait(STRIDE_SECONDS) : _hands.Steer(*escape, STRIDE_SECONDS);
    }
    if (Time::Unscaled() >= _nextThought || (_errand && !_errand->target)) {
        if (!_hunter.IsInFight() && !_hunter.IsBadlyHurt() && _screens.TryUseHud()) return;
        Rethink();
    }
    _errand ? Pursue(*_errand) : _hands.Wait(STRIDE_SECONDS);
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
    if (!previous || !_errand || previous->target != _errand->target) _lastHeadway = Time::Unscaled();
    _nextThought = Time::Unscaled() + THINKING_INTERVAL;
}

void ScriptedPlayer::Pursue(const Errand& errand) {
    const Vector3 goal = errand.target->GetTransform().Position();
    if (_world.DistanceTo(_lastPlace) > 1 || (_hunter.IsInFight() && _world.dinosaur->Target())) {
        _lastPlace = _world.Position();
        _lastHeadway = Time::Unscaled();
    }
    const double idleSeconds = Time::Unscaled() - _lastHeadway;

    if (_world.DistanceTo(goal) > errand.reach) {
        if (idleSeconds > STUCK_SECONDS) return StepAside();
        _hands.Steer(Steering::NextCorner(_world.Position(), goal) - _world.Position(), STRIDE_SECONDS);
    } else if (idleSeconds > PATIENCE_SECONDS) {
        // Most places answer only to whoever walks in.
        _errands.Shun(errand);
        StepAside();
    } else {
        _hands.Wait(STRIDE_SECONDS);
    }
}

void ScriptedPlayer::StepAside() {
    constexpr float GOLDEN_ANGLE = 137.5f;
    _sidestepAngle += GOLDEN_ANGLE;
    _hands.Steer(Math::Euler(0, _sidestepAngle, 0) * Math::FORWARD, 0.8);
    _lastHeadway = Time::Unscaled();
}

}  // namespace Testing
