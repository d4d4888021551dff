#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Where the pointer is, in pixels from the lower left.
struct PointerData {
    Vector2 position{0};
    Vector2 pressPosition{0};
};

// A pointer event goes to the nearest object, from the one that was hit upwards, on which an enabled component
// implements the interface; every such component of that object gets it.

/// For a component that answers presses.
class IPressHandler {
public:
    /// False leaves presses to a handler further up.
    virtual bool WantsPress() const { return true; }
    virtual void OnPointerDown(const PointerData&) {}
    /// Goes to the pressed object, wherever the pointer is by then. Also sent when a drag elsewhere takes over.
    virtual void OnPointerUp(const PointerData&) {}
    /// After `OnPointerUp`, if the pointer was let go over the pressed object and nothing was dragged.
    virtual void OnPointerClick(const PointerData&) {}

protected:
    ~IPressHandler() = default;
};

/// For a component that follows the pointer.
class IDragHandler {
public:
    /// False leaves a drag that sets out in this direction to a handler further up, if one wants it.
    virtual bool WantsDrag([[maybe_unused]] Vector2 direction) const { return true; }
    /// The pointer went down on or inside the object; a drag may follow.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    /// The mouse wheel, which goes where an upward drag would.
    virtual void OnWheel([[maybe_unused]] float notches) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace Engine
