#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace Engine {

/// The transform of a UI element: a rectangle anchored in its parent's, with y up.
///
/// The anchors are fractions of the parent's rectangle. The anchored position is the pivot's offset from them and the
/// size delta is what the size adds to the span between them. All values are valid at once, also while inactive, and
/// changing the anchors or the pivot keeps the anchored position.
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(_anchorMin, max); }
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);
    void SetLocalPosition(Vector3 position) override;

    /// The lower left corner's offset from the lower anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// The upper right corner's offset from the upper anchors.
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }

    Vector2 Size() const { return _size; }
    /// Sets the size delta that gives this size with the present anchors.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return Rect::FromCorners(-_pivot * _size, (1.0f - _pivot) * _size); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    void FollowParent() override;
    void CopyPose(const Transform& original) override;
    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
    Vector2 AnchorPoint() const;
    void Place(bool isPivotChanged);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{100};
    Vector2 _size{100};

    ENGINE_COMPONENT(RectTransform, Transform)
};

}  // namespace Engine
