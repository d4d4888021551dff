/*
 * Sets the animator's "Damaged" trigger on each call to Show, and leaves the flash itself to the
 * animator.
 */
#include "ui/texts/damage_view.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(DamageView_Base)
ENGINE_REGISTER(DamageView)

void DamageView::Show() {
    constexpr int KEY_ANIM_DAMAGED = Engine::Animator::StringToHash("Damaged");
    AMT_RedDamage->SetTrigger(KEY_ANIM_DAMAGED);
}

}  // namespace Tarnwick
