#pragma once

#include "engine/core/enum.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace Engine {

enum class EScrollDirection { Vertical, Horizontal, Both };
ENGINE_ENUM(EScrollDirection, Vertical, Horizontal, Both)

/// Moves a content rectangle within its parent, the viewport, by drags and the wheel.
///
/// A drag coasts on and may overshoot an end and spring back. Code may write the content's position at any time; that
/// stops the motion, and is clamped late in the frame. Content smaller than the viewport rests where its pivot says.
class ScrollView : public UIElement, public IDragHandler {
public:
    /// Late in each frame in which the content moved, with the normalised position.
    Event<Vector2> OnValueChanged;

    RectTransform& Content() const;
    RectTransform& Viewport() const;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vector2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

    /// Of the content, in units per second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _isDragging; }
    bool Scrolls(int axis) const;

    bool TakesHits() const override { return true; }
    bool WantsDrag(Vector2 direction) const override;
    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerData& pointer) override;
    /// Does nothing unless this class's `OnBeginDrag` ran, so a subclass refuses a drag by not calling that.
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The content's anchored positions that show its low and its high ends.
    struct Range {
        Vector2 low;
        Vector2 high;
    };

    Range GetRange() const;
    Vector2 Clamp(Vector2 position) const;
    void SetNormalizedPosition(int axis, float position);
    Vector2 ToViewport(Vector2 pixel) const;
    void MoveContent(Vector2 position);
    void Coast(float delta);

    Ref<RectTransform> _content;
    EScrollDirection _direction = EScrollDirection::Vertical;
    bool _elastic = true;

    Vector2 _velocity{0};
    Vector2 _dragOffset{0};        ///< From the pointer to the content, in the viewport's space.
    Vector2 _placedPosition{0};    ///< Where this view last put the content, to notice outside writes.
    Vector2 _reportedPosition{0};  ///< Where it was at the end of the last frame.
    bool _isDragging = false;
    bool _isCoasting = false;

    ENGINE_COMPONENT(ScrollView, UIElement, _content, _direction, _elastic)
};

}  // namespace Engine
