#pragma once

#include "foundation/ui/ui_base.h"

namespace Tarnwick {

class AttackData;
class RequireLevelText;

/// The widgets of `TextView`.
class TextView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::RectTransform> RTF_Root;
    Engine::Ref<Engine::RectTransform> RTF_AnchorTarget;

    ENGINE_COMPONENT(TextView_Base, Quillane::UIBase, RTF_Root, RTF_AnchorTarget)
};

/// Hosts the texts that float over the world.
class TextView : public TextView_Base {
public:
    void Init(Engine::RectTransform* canvas);

    void Show_Damage(Engine::Transform* target, const AttackData& data);
    void Show_Exp(Engine::Transform* target, int exp);
    /// Nothing if the player has that level.
    void Show_RequireLevel(Engine::Vector3 target, int level);

private:
    Engine::OptionalRef<RequireLevelText> _requireLevelText;
    Engine::Ref<Engine::RectTransform> _RTF_Canvas;

    ENGINE_COMPONENT(TextView, TextView_Base, _requireLevelText)
};

}  // namespace Tarnwick
