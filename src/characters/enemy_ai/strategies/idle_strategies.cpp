/*
 * Runs two kinds of rest: a timed one that compares the scaled clock with the moment it began, and
 * an endless one that only halts the enemy and plays its rest.
 */
#include "characters/enemy_ai/strategies/idle_strategies.h"

#include <limits>

#include "data/records/ai_records.h"
#include "engine/core/time.h"

namespace Tarnwick {

using Engine::Time;

void EnemyStrategy_DurationIdle::Init(int id, const EnemyAIStateInitField& initField) {
    if (const AIStateData* data = Bind(id, initField)) _duration = data->duration;
}

void EnemyStrategy_DurationIdle::StartIdle() {
    LookAround();
    _startStateTime = Time::Scaled();
}

void EnemyStrategy_DurationIdle::FinishIdle() {
    // Puts the start so far back that the next check passes.
    _startStateTime = std::numeric_limits<float>::lowest();
}

bool EnemyStrategy_DurationIdle::CheckIdleDone() {
    return Time::Scaled() - _startStateTime >= _duration;
}

void EnemyStrategy_NonStopIdle::StartIdle() {
    Stop();
    PlayRest();
}

}  // namespace Tarnwick
