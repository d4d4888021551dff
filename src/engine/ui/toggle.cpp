/*
 * Keeps an on/off state in step with the objects that show it; a click flips it, and a change is
 * applied before named methods, the listener and the event hear of it, in that order.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/register.h"
#include "engine/ui/widget_listener.h"

namespace Engine {

ENGINE_REGISTER(Toggle)

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    SetOnWithoutNotify(isOn);
    CallNamedMethods();
    if (IWidgetListener* listener = FindListener()) listener->OnToggleEvent(*this);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_whenOn) _whenOn->SetActive(isOn);
    if (_whenOff) _whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerData&) {
    if (IsUsable()) SetOn(!_isOn);
}

}  // namespace Engine
