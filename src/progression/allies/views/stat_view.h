#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Tarnwick {

class StatView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Label> TMP_Value;
    Engine::Ref<Engine::Label> TMP_AddedValue;

    ENGINE_COMPONENT(StatView_Base, Quillane::UIBase, TMP_Value, TMP_AddedValue)
};

/// An ally's damage, followed by what a level adds if that is anything. Its rectangle hugs the two.
class StatView : public StatView_Base {
public:
    void SetStat(int stat);
    void SetAddedStat(int addedStat);

private:
    void LateUpdate() override;

    float _spacing = 0.0f;
    bool _isLayoutReserved = false;

    ENGINE_COMPONENT(StatView, StatView_Base, _spacing)
};

}  // namespace Tarnwick
