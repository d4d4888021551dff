#pragma once

#include <string_view>

#include "foundation/ui/ui_base.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `Footboard_Timer`.
class Footboard_Timer_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Label> TMP_Description;
    Engine::Ref<Engine::Label> TMP_LeftTime;

    ENGINE_COMPONENT(Footboard_Timer_Base, Quillane::UIBase, TMP_Description, TMP_LeftTime)
};

/// A countdown on the ground where enemies will come back.
class Footboard_Timer : public Footboard_Timer_Base {
public:
    /// Lays it flat, a little above that point. The time is shown only by `Refresh`.
    void Init(Engine::Vector3 initPos, float leftTime);
    void Refresh(std::string_view time);

    ENGINE_COMPONENT(Footboard_Timer, Footboard_Timer_Base)
};

}  // namespace Tarnwick
