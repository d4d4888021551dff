/*
 * Keeps an enemy running from its target in a chain of short runs. `StartFlee` sets the clock and
 * orders the first, and `CheckFleeDone` orders more and decides whether the flight has lasted long
 * enough.
 */
#include "characters/enemy_ai/strategies/flee_strategies.h"

#include "data/records/ai_records.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace Tarnwick {

using namespace Engine;

void EnemyStrategy_DurationFlee::Init(int id, const EnemyAIStateInitField& initField) {
    const int layer = Layers::Find(STRING_ENEMY_OBSTACLE);
    if (layer < 0) {
        Log::Error(Text::Format("[{0} - Init] {1}에 해당하는 Layer가 없습니다. Layer를 확인해주세요.", ClassName(),
                                STRING_ENEMY_OBSTACLE));
    }
    _obstacleLayer = LayerMask::Of(layer);
    if (const AIStateData* data = Bind(id, initField)) _duration = data->duration;
}

void EnemyStrategy_DurationFlee::StartFlee() {
    if (_isFleeByObstacle) return;

    PlayRun();
    // `exchange` gives back the old start: if a flight was already running, only its clock
    // restarts, and target and course stay.
    if (std::exchange(_startFleeTime, Time::Scaled())) return;
    _targetTf = Actions().TargetTf();
    Flee();
}

void EnemyStrategy_DurationFlee::FinishFlee(bool isDie) {
    _startFleeTime.reset();
    if (isDie) _isFleeByObstacle = false;
}

bool EnemyStrategy_DurationFlee::CheckFleeDone() {
    if (Actions().RemainingDistPercentage() >= ARRIVED_DIST_PERCENT) Flee();
    // With a duration of 3 and a start at 10, the target is looked at again from 13; if it is
    // near, the clock restarts and the flight lasts until at least 16.
    if (_startFleeTime && Time::Scaled() - *_startFleeTime < _duration) return false;

    _targetTf = Actions().TargetTf();
    if (_targetTf && IsWithin(*_targetTf, Stat().DetectRange())) {
        _startFleeTime = Time::Scaled();
        Flee();
        return false;
    }

    PlayStand();
    _isFleeByObstacle = false;
    _startFleeTime.reset();
    return true;
}

void EnemyStrategy_DurationFlee::Flee() {
    if (!_targetTf) return;

    const Vector3 position = OwnerTf().Position();
    const Vector3 away = Math::Flat(Math::Normalize(position - _targetTf->Position()));
    // After an obstacle the course is held, since aiming away from the target again could lead
    // straight back to it.
    if (!_isFleeByObstacle) _fleeDir = away;
    if (const auto hit = Physics::Raycast(position + Math::UP, away, FLEE_POS_FACTOR, _obstacleLayer)) {
        _isFleeByObstacle = true;
        _fleeDir = Math::Flat(Math::Normalize(position - hit->point));
    }
    MoveTo(position + _fleeDir * FLEE_POS_FACTOR);
}

}  // namespace Tarnwick
