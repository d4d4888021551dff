#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget_listener.h"

namespace Quillane {

/// Hears the buttons and toggles that it holds in its fields.
using IClickEventable = Engine::IWidgetListener;

/// Marks a component whose widgets are assigned from its template.
class IAssignable {};

/// The base of every view.
///
/// A view `X` derives from an `X_Base` that holds one field per widget, named by kind and name (`BTN_Close`), and
/// overrides `OnButtonEvent` to compare the button with those fields.
class UIBase : public Engine::Component, public IAssignable, public IClickEventable {
public:
    void OnButtonEvent([[maybe_unused]] Engine::Button& button) override {}
    void OnToggleEvent([[maybe_unused]] Engine::Toggle& toggle) override {}

    ENGINE_COMPONENT(UIBase, Engine::Component)
};

}  // namespace Quillane
