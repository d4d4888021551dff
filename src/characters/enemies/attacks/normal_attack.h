#pragma once

#include "characters/enemies/attacks/attack_pattern.h"

namespace Tarnwick {

/// One blow, which hurts a target that is within the area's radius at the animation's damaging point.
class NormalAttack final : public AttackPattern {
public:
    using AttackPattern::AttackPattern;

private:
    void OnStop() override { _hasDamaged = false; }
    void OnUpdate() override;

    bool _hasDamaged = false;  ///< The swing has hit or missed.
};

}  // namespace Tarnwick
