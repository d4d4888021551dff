/*
 * Picks a hit effect by skill through a single switch, in which three of the skills share one
 * effect.
 */
#include "ui/format/skill_extension.h"

namespace Tarnwick::SkillExtension {

EEffectType ToEffectType(ESkillType type) {
    switch (type) {
        case ESkillType::Scratch: return EEffectType::Scratch;
        case ESkillType::Bite: return EEffectType::Bite;
        case ESkillType::Charge_Attack: return EEffectType::ChargeAttack;
        case ESkillType::Headbutt:
        case ESkillType::Tackle:
        case ESkillType::Tail_Attack: return EEffectType::UncommonPowerAttack;
        // A skill added to the enum ends up here until it gets a case.
        default: return EEffectType::Unknown;
    }
}

}  // namespace Tarnwick::SkillExtension
