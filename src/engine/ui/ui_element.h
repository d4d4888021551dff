#pragma once

#include "engine/scene/component.h"

namespace Engine {

class CanvasSurvey;
class Graphic;
struct InheritedState;

/// A component that a canvas consults as it goes through its descendants, to draw them or to find what a finger hit.
class UIElement : public Component {
public:
    static constexpr bool NEEDS_RECT = true;

    /// The object's rectangle in its own space; a point if it has a plain transform.
    Rect LocalRect() const;

    /// Changes what this object and its descendants are drawn and hit with. Also called while disabled.
    virtual void PassDown(InheritedState&, CanvasSurvey&) const {}
    /// Whether a finger on the rectangle stops here.
    virtual bool TakesHits() const { return false; }
    virtual Graphic* AsGraphic() { return nullptr; }

    ENGINE_COMPONENT(UIElement, Component)
};

}  // namespace Engine
