#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `DamageView`.
class DamageView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Animator> AMT_RedDamage;

    ENGINE_COMPONENT(DamageView_Base, Quillane::UIBase, AMT_RedDamage)
};

/// The red flash at the screen's edges when the player takes a critical hit.
class DamageView : public DamageView_Base {
public:
    void Show();

    ENGINE_COMPONENT(DamageView, DamageView_Base)
};

}  // namespace Tarnwick
