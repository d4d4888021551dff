/*
 * Funnels clicks from the pointer and from code through one usability check into one event, whose
 * built-in handler is added on construction, ahead of outside ones.
 */
#include "engine/ui/button.h"

#include "engine/scene/register.h"
#include "engine/ui/widget_listener.h"

namespace Engine {

ENGINE_REGISTER(Button)

Button::Button() {
    OnClick.Add(this, &Button::Announce);
}

void Button::Click() {
    if (IsUsable()) OnClick.Raise();
}

void Button::Announce() {
    CallNamedMethods();
    if (IWidgetListener* listener = FindListener()) listener->OnButtonEvent(*this);
}

}  // namespace Engine
