/*
 * Computes a rectangle's position and size from its anchors, pivot, anchored position and size
 * delta. Most setters store their values and then call Place, which updates the position and the
 * cached size. When the size or pivot changes, Place has the children follow, and they do the same
 * in turn.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(RectTransform)

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Place(false);
}

void RectTransform::SetPivot(Vector2 pivot) {
    // A new pivot shifts the local rectangle without changing its size, so Place must be told or
    // it would return early.
    Place(std::exchange(_pivot, pivot) != pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    Place(false);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    _sizeDelta = delta;
    Place(false);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets (10, 10) and (-10, -10) give a delta of -20 per axis; with pivot 0.5 the anchored
    // position is 10 - 10 = 0.
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    Place(false);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Worked back from the position, so that a later Place arrives at the same spot.
    _anchoredPosition = Vector2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::FollowParent() {
    Place(false);
}

void RectTransform::CopyPose(const Transform& original) {
    // The size is copied as well, so nothing is placed or notified here. The cast is unchecked:
    // the original must be a RectTransform.
    Transform::CopyPose(original);
    const auto& rect = static_cast<const RectTransform&>(original);
    _anchorMin = rect._anchorMin;
    _anchorMax = rect._anchorMax;
    _pivot = rect._pivot;
    _anchoredPosition = rect._anchoredPosition;
    _sizeDelta = rect._sizeDelta;
    _size = rect._size;
}

Rect RectTransform::ParentRect() const {
    const bool isInRect = _parent && typeid(*_parent) == typeid(RectTransform);
    return isInRect ? static_cast<const RectTransform*>(_parent)->LocalRect() : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // With a parent spanning -100 to 100, anchors 0.25 and 0.75 and pivot 0, this is -100 + 200 *
    // 0.25 = -50.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place(bool isPivotChanged) {
    Transform::SetLocalPosition({AnchorPoint() + _anchoredPosition, _localPosition.z});
    const Vector2 size = AnchorSpan() + _sizeDelta;
    // The exchange stands first so that the new size is stored in every case, before children read
    // it through LocalRect. A mere move stops here, since children are placed relative to this
    // rectangle.
    if (std::exchange(_size, size) == size && !isPivotChanged) return;
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->FollowParent();
    NotifyRectChanged();
    if (_parent) _parent->NotifyChildrenChanged();
}

}  // namespace Engine
