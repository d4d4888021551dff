/*
 * Orders the pursuit anew on each check while the target is between reach and escape, or just
 * waits without moving.
 */
#include "characters/enemy_ai/strategies/chase_strategies.h"

#include "engine/scene/transform.h"

namespace Tarnwick {

void EnemyStrategy_NonStopChase::Chase() {
    _targetTf = Actions().TargetTf();
}

bool EnemyStrategy_NonStopChase::CheckChaseDone() {
    // With a detection range of 8 the chase goes on up to 9, so a target hovering at 8 does not
    // end it.
    if (!_targetTf || !IsWithin(*_targetTf, Stat().DetectRange() + DETECT_CORRECT_VALUE)) return true;
    if (IsWithin(*_targetTf, Stat().Range() + Stat().Radius())) {
        PlayStand();
        return true;
    }
    PlayRun();
    MoveTo(_targetTf->Position());
    return false;
}

void EnemyStrategy_NonMoveChaseByTarget::Chase() {
    _targetTf = Actions().TargetTf();
}

bool EnemyStrategy_NonMoveChaseByTarget::CheckChaseDone() {
    return !_targetTf || IsWithin(*_targetTf, Stat().Range() + Stat().Radius());
}

}  // namespace Tarnwick
