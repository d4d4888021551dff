/*
 * Picks where a calm enemy walks: a random spot around its home, or the next point of a path.
 * StartMove gives the order and CheckMoveDone reports arrival.
 */
#include "characters/enemy_ai/strategies/move_strategies.h"

#include "data/records/ai_records.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

void EnemyStrategy_AreaMove::Init(int id, const EnemyAIStateInitField& initField, StartRoutine, StopRoutine) {
    if (const AIStateData* data = Bind(id, initField)) _areaRadius = data->style_value;
}

void EnemyStrategy_AreaMove::StartMove() {
    const Vector2 offset = Random::InsideUnitCircle() * _areaRadius;
    WalkTo(Actions().OriginPos() + Vector3(offset.x, 0, offset.y));
}

void EnemyStrategy_PathMove::Init(int id, const EnemyAIStateInitField& initField, StartRoutine, StopRoutine) {
    Bind(id, initField);
    if (const Path* path = PathHelper::TryGetPath(initField.PathID())) {
        _path = *path;
    } else {
        Log::Error(Text::Format("[{0} - {1}] {2}에 해당하는 path가 없습니다. {3}를 확인해주세요.", ClassName(), "Init",
                                initField.PathID(), "PathHelper"));
    }
}

void EnemyStrategy_PathMove::StartMove() {
    if (!_path.Points().empty()) WalkTo(_path.Points()[_pathIndex]->Position());
}

bool EnemyStrategy_PathMove::CheckMoveDone() {
    // An empty path counts as done, which also keeps the modulo below from dividing by zero.
    if (_path.Points().empty()) return true;
    if (!RestIfArrived()) return false;
    // Advances only on arrival, so an interrupted walk resumes toward the same point. Three points
    // run 0, 1, 2, 0.
    _pathIndex = (_pathIndex + 1) % _path.Points().size();
    return true;
}

}  // namespace Tarnwick
