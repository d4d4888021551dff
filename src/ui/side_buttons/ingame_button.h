#pragma once

#include "foundation/routines/behaviour_base.h"
#include "ui/side_buttons/ingame_button_inst.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tarnwick {

/// A ready-made side button, for a feature that has none of its own.
class IngameButton : public Quillane::BehaviourBase {
public:
    void Init(IIngameButtonInst* iInst, IngameButtonAction onPress);
    /// Shows it once it has been presented.
    void Refresh();

    Engine::RectTransform* rectTransform() const { return _rectTransform; }
    EIngameButtonType ButtonType() const { return _buttonType; }

private:
    void Awake() override;
    void OnPress();

    IngameButtonAction _onPress;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _iconRoot;
    EIngameButtonType _buttonType = EIngameButtonType::Unknown;
    Engine::Ref<IIngameButtonInst> _iInst;
    Engine::Ref<Engine::RectTransform> _icon;

    ENGINE_COMPONENT(IngameButton, Quillane::BehaviourBase, _rectTransform, _button, _iconRoot, _buttonType)
};

}  // namespace Tarnwick
