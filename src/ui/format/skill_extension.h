#pragma once

#include "data/kinds/skill_type.h"
#include "session/pools/effect_type.h"

namespace Tarnwick::SkillExtension {

/// The effect shown where an ally's skill hits; `Unknown` for a skill that has none.
EEffectType ToEffectType(ESkillType type);

}  // namespace Tarnwick::SkillExtension
