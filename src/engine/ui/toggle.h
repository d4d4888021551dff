#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// A widget that a click switches on and off, showing one object in each state.
class Toggle : public Widget {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// A change raises `OnValueChanged` and reaches the view's `OnToggleEvent`.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerData& pointer) override;
    void OnFieldsChanged() override { SetOnWithoutNotify(_isOn); }

protected:
    void OnEnable() override { SetOnWithoutNotify(_isOn); }

private:
    bool _isOn = false;
    OptionalRef<SceneObject> _whenOn;
    OptionalRef<SceneObject> _whenOff;

    ENGINE_COMPONENT(Toggle, Widget, _isOn, _whenOn, _whenOff)
};

}  // namespace Engine
