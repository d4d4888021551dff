/*
 * Drags and wheel turns set the content's position or velocity, and LateUpdate then settles the
 * frame: it measures a drag's speed, coasts, or clamps content at rest. MoveContent records where
 * this view put the content, so a different position found later counts as an outside write and
 * ends the coasting. Positions are the content's anchored positions, whose limits are worked out
 * afresh from the current layout.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float FRICTION = 2.5f;
constexpr float OVERSHOOT_FRICTION = 30;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 25;

// Exponential decay does not reach zero by itself, so speeds and overshoots below these are cut to
// zero to let the motion end.
constexpr float RESTING_SPEED = 5;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float WHEEL_STEP = 160;
/// How far a drag can pull the content past an end.
constexpr float MOST_STRETCH = 300;

// Follows small pulls at half their length and nears MOST_STRETCH for long ones, keeping the sign:
// a pull of 600 gives 600 * 300 / 1200 = 150.
float Stretch(float pull) {
    return pull * MOST_STRETCH / (std::abs(pull) + 2 * MOST_STRETCH);
}

}  // namespace

ENGINE_REGISTER(ScrollView)

RectTransform& ScrollView::Content() const {
    return *_content;
}

RectTransform& ScrollView::Viewport() const {
    return _content->Parent()->GetRectTransform();
}

bool ScrollView::Scrolls(int axis) const {
    return _direction != (axis == 0 ? EScrollDirection::Vertical : EScrollDirection::Horizontal);
}

ScrollView::Range ScrollView::GetRange() const {
    const RectTransform& content = Content();
    const Rect view = Viewport().LocalRect();
    // Content smaller than the view is treated as being as large as the view, so low and high
    // coincide and the pivot decides where it rests.
    const Vector2 size = glm::max(content.Size() * Vector2(content.LocalScale()), view.Size());
    // What separates local from anchored positions; taking it off turns the limits into anchored
    // positions.
    const Vector2 anchor = Vector2(content.LocalPosition()) - content.AnchoredPosition();
    const Vector2 low = view.Min() + size * content.Pivot() - anchor;
    // Showing the far end moves the content backwards, so high is the smaller number: content 1000
    // tall in a view of 400 has high = low - 600.
    return {low, low - (size - view.Size())};
}

Vector2 ScrollView::Clamp(Vector2 position) const {
    const Range range = GetRange();
    for (const int axis : {0, 1}) {
        const float clamped = Math::Clamp(position[axis], range.high[axis], range.low[axis]);
        // The range carries rounding errors, which must not nudge content that is at rest.
        constexpr float NOISE = 0.01f;
        if (Scrolls(axis) && std::abs(clamped - position[axis]) > NOISE) position[axis] = clamped;
    }
    return position;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Range range = GetRange();
    const Vector2 travel = range.low - range.high;
    const Vector2 done = range.low - Content().AnchoredPosition();
    // Without travel the position is 0. While the content overshoots, the result lies outside 0 to
    // 1.
    return {travel.x > 0 ? done.x / travel.x : 0, travel.y > 0 ? done.y / travel.y : 0};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // The range depends on sizes that a pending layout may still change.
    Layout::RebuildStale();
    const Range range = GetRange();
    Vector2 anchored = Content().AnchoredPosition();
    anchored[axis] = Math::LerpUnclamped(range.low[axis], range.high[axis], position);
    Content().SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

Vector2 ScrollView::ToViewport(Vector2 pixel) const {
    return Viewport().InverseTransformPoint({pixel, 0});
}

void ScrollView::MoveContent(Vector2 position) {
    Content().SetAnchoredPosition(position);
    // Read back rather than copied from the argument, since LateUpdate compares it for exact
    // equality with what the transform reports.
    _placedPosition = Content().AnchoredPosition();
}

bool ScrollView::WantsDrag(Vector2 direction) const {
    return Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
    _isDragging = true;
    // Measured from the press, not from where the drag was recognised, so the content also makes
    // up the distance moved in between.
    _dragOffset = Content().AnchoredPosition() - ToViewport(pointer.pressPosition);
}

void ScrollView::OnDrag(const PointerData& pointer) {
    if (!_isDragging) return;
    const Vector2 wanted = ToViewport(pointer.position) + _dragOffset;
    const Vector2 allowed = Clamp(wanted);
    Vector2 position = Content().AnchoredPosition();
    for (const int axis : {0, 1}) {
        // Only the part beyond the limit is stretched; an axis that does not scroll keeps its
        // position.
        if (Scrolls(axis)) position[axis] = allowed[axis] + (_elastic ? Stretch(wanted[axis] - allowed[axis]) : 0);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerData&) {
    // The velocity LateUpdate measured during the drag carries on. Without a drag under way this
    // leaves the view not coasting.
    _isCoasting = std::exchange(_isDragging, false);
}

void ScrollView::OnWheel(float notches) {
    if (_isDragging || !Scrolls(1)) return;
    // As a push, so that the content glides one step for each notch.
    _velocity.y -= notches * WHEEL_STEP * FRICTION;
    _placedPosition = Content().AnchoredPosition();
    _isCoasting = true;
}

void ScrollView::OnDisable() {
    _isDragging = false;
    _isCoasting = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    Layout::RebuildStale();
    const float delta = Time::UnscaledDelta();
    const Vector2 position = Content().AnchoredPosition();
    if (_isDragging) {
        // Blends the measured speed into the old one independently of the frame rate: at 60 frames
        // per second the old speed keeps a weight of about 0.66.
        _velocity = glm::mix((position - _reportedPosition) / delta, _velocity, std::exp(-VELOCITY_SMOOTHING * delta));
    } else if (_isCoasting && position == _placedPosition) {
        Coast(delta);
    } else {
        _isCoasting = false;
        StopMovement();
        if (const Vector2 allowed = Clamp(position); allowed != position) MoveContent(allowed);
    }

    const Vector2 reached = Content().AnchoredPosition();
    // The exchange stores the new position in any case, as the next frame's drag speed is measured
    // from it.
    if (reached != std::exchange(_reportedPosition, reached)) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float delta) {
    const Vector2 wanted = Content().AnchoredPosition() + _velocity * delta;
    const Vector2 allowed = Clamp(wanted);
    // The excess past an end shrinks by the spring rate: at 60 frames per second, 30 units become
    // about 24 in one frame.
    Vector2 overshoot = _elastic ? (wanted - allowed) * std::exp(-SPRING * delta) : Vector2(0);
    for (const int axis : {0, 1}) {
        // Past an end the speed dies off far faster, leaving the return to the spring.
        _velocity[axis] *= std::exp(-(wanted[axis] == allowed[axis] ? FRICTION : OVERSHOOT_FRICTION) * delta);
        if (std::abs(_velocity[axis]) < RESTING_SPEED) _velocity[axis] = 0;
        if (std::abs(overshoot[axis]) < RESTING_DISTANCE) overshoot[axis] = 0;
    }
    MoveContent(allowed + overshoot);
    _isCoasting = _velocity != Vector2(0) || overshoot != Vector2(0);
}

}  // namespace Engine
