#include "characters/enemies/attacks/normal_attack.h"

#include "data/records/ai_records.h"

namespace Tarnwick {

void NormalAttack::OnUpdate() {
    PlayAnim();
    if (!IsAnimPlaying()) return;

    _currAnimProgress = _actions->CurrAnimNormalizedTime();
    LookAtTarget();
    if (!_hasDamaged && _currAnimProgress >= _rawData->damaging_point) {
        _hasDamaged = true;  // First, because a killing blow stops the pattern, which clears the mark.
        if (IsInRange()) _actions->Damage(_rawData->damage);
    }
    if (_currAnimProgress > COMPLETION_PROGRESS) ChangeAttack();
}

}  // namespace Tarnwick
