/*
 * Turns the strategies' requests into animation and movement orders sent through `Actions()`.
 * `Bind` must come first, because the helpers reach the enemy through the field it stores.
 */
#include "characters/enemy_ai/strategies/enemy_strategy.h"

#include <cmath>

#include "data/records/ai_records.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr int IDLE_VARIATION_COUNT = 3;

}  // namespace

const AIStateData* FindStateData(int id, std::string_view className, std::string_view funcName) {
    const AIStateData* data = AIStateData::TryGetData(id);
    if (!data) {
        Log::Error(Text::Format("[{0} - {1}] {2}에 해당하는 data가 없습니다. {3}를 확인해주세요.", className, funcName,
                                id, "AIStateData"));
    }
    return data;
}

AnimData DrawIdleVariation() {
    return AnimData::Float(EAnimType::Idle, static_cast<float>(Random::Range(0, IDLE_VARIATION_COUNT)));
}

// Keeps only a pointer, so `initField` must outlive the strategy's use of it. It is stored before
// the speed is worked out, as `Stat()` reads it; without a row the default speed of 1 stays.
const AIStateData* EnemyStrategy::Bind(int id, const EnemyAIStateInitField& initField) {
    _initField = &initField;
    const AIStateData* data = FindStateData(id, _className, "Init");
    if (data) _moveSpeed = Stat().MoveSpeed() * data->move_speed_scale;
    return data;
}

bool EnemyStrategy::IsWithin(const Transform& target, float distance) const {
    // Comparing squares spares a root; a difference in height counts too.
    return Math::SqrLength(target.Position() - OwnerTf().Position()) <= distance * distance;
}

void EnemyStrategy::PlayRest() const {
    Play(DrawIdleVariation());
    PlayStand();
}

void EnemyStrategy::WalkTo(Vector3 destination) const {
    MoveTo(destination);
    PlayWalk();
}

bool EnemyStrategy::RestIfArrived() const {
    if (!Actions().IsArrived()) return false;
    PlayRest();
    return true;
}

void EnemyStrategy::LookAround() const {
    Stop();
    float turn = Random::Range(-RANDOM_ROTATION_VALUE, RANDOM_ROTATION_VALUE);
    // Small turns are widened to 10 degrees with their sign kept: 4 becomes 10, -4 becomes -10,
    // and 0 goes to 10.
    if (std::abs(turn) < MIN_ROTATION_VALUE) turn = turn >= 0.0f ? MIN_ROTATION_VALUE : -MIN_ROTATION_VALUE;

    // At speed 0 the agent only turns towards its destination.
    const Quaternion heading = Math::Euler(OwnerTf().EulerAngles() + Vector3(0, turn, 0));
    Actions().MoveDestination(_stateType, OwnerTf().Position() + heading * Math::FORWARD, 0.0f);
    PlayRest();
}

}  // namespace Tarnwick
