#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/ui_element.h"

namespace Engine {

/// Confines the drawing and the hits of its object and all below it to its rectangle, less the padding.
class RectMask final : public UIElement {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { _padding = padding; }

    void PassDown(InheritedState& state, CanvasSurvey& survey) const override;

private:
    Insets _padding;

    ENGINE_COMPONENT(RectMask, UIElement, _padding)
};

}  // namespace Engine
