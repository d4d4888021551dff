#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// A widget that is clicked.
class Button : public Widget {
public:
    /// Its first handler calls the named methods and the view's `OnButtonEvent`, so raising it is a whole click.
    Event<> OnClick;

    Button();

    /// Clicks it from code, if it is usable.
    void Click();
    void OnPointerClick(const PointerData&) override { Click(); }

private:
    void Announce();

    ENGINE_COMPONENT(Button, Widget)
};

}  // namespace Engine
