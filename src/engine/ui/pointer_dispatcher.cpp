/*
 * Follows one pointer from press to release and sends its events to handlers on scene objects.
 * Press records the hit object and the press target, Move picks a drag target once the pointer has
 * strayed far enough, and Release ends both. These objects are kept as Refs between events, and
 * Send does nothing for a null one.
 */
#include "engine/ui/pointer_dispatcher.h"

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/scene/guarded.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

/// How far the pointer strays before a press becomes a drag, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.01f;

// The handler interfaces are not derived from Component, so only a dynamic cast can cross from one
// to the other.
template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// One accepting component is enough to choose an object. Send does not ask again, so the object's
// other live handlers of that kind are called even if they would have declined.
template <class Handler, class Predicate>
SceneObject* FindUpwards(SceneObject* object, Predicate accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (const auto* handler = AsLive<Handler>(*component); handler && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

SceneObject* FindDragTarget(SceneObject* hit, Vector2 direction) {
    return FindUpwards<IDragHandler>(hit, [&](const IDragHandler& handler) { return handler.WantsDrag(direction); });
}

template <class Handler, class... Parameters, class... Arguments>
void Send(const SceneObject* object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    if (!object) return;
    // By index, as a handler may add components.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* handler = AsLive<Handler>(component)) {
            CallGuarded(component, [&] { (handler->*method)(arguments...); });
        }
    }
}

SceneObject* HitTest(Vector2 pixel) {
    return Global<UISystem>().HitTest(pixel);
}

}  // namespace

SceneObject* PointerDispatcher::FindPressTarget(SceneObject* hit) {
    return FindUpwards<IPressHandler>(hit, [](const IPressHandler& handler) { return handler.WantsPress(); });
}

// Moves and ups without a preceding down are ignored. An up also goes through Move first, so a
// pointer that jumped far since the last event counts as dragged before the release is judged.
void PointerDispatcher::Dispatch() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        _pointer.position = event.position;
        if (event.kind == PointerEvent::Kind::Down) {
            Press();
        } else if (_isDown) {
            Move();
            if (event.kind == PointerEvent::Kind::Up) Release();
        }
    }
    if (const float notches = Input::Wheel(); notches != 0) {
        // The wheel needs no press: its target is looked up afresh under the pointer, as for an
        // upward drag.
        Send(FindDragTarget(HitTest(Input::PointerPosition()), {0, 1}), &IDragHandler::OnWheel, notches);
    }
}

void PointerDispatcher::Press() {
    _isDown = true;
    _hasLeftPressPoint = false;
    _pointer.pressPosition = _pointer.position;
    _hit = HitTest(_pointer.position);
    _pressed = FindPressTarget(_hit);
    // The direction is not known yet, so every object from the hit one to the root is told.
    for (const SceneObject* object = _hit; object; object = object->Parent()) {
        Send(object, &IDragHandler::OnDragPossible);
    }
    Send(_pressed, &IPressHandler::OnPointerDown, _pointer);
}

void PointerDispatcher::Move() {
    if (!_hasLeftPressPoint) {
        const Vector2 travel = _pointer.position - _pointer.pressPosition;
        // On a screen 1080 pixels high the pointer must travel 10.8 pixels.
        if (glm::length(travel) < DRAG_THRESHOLD * static_cast<float>(Screen::Height())) return;
        _hasLeftPressPoint = true;
        // The choice is made once per press. If nobody wants the drag, the target stays null and
        // later moves reach no one.
        _dragged = FindDragTarget(_hit, travel);
        // Nothing scrolls that way, but a swipe that sets out askew should still move the list under it.
        if (!_dragged) _dragged = FindDragTarget(_hit, {travel.y, travel.x});
        // Clearing the pressed object here keeps Release from sending a second up or a click. An
        // object that is both pressed and dragged stays pressed until the release.
        if (_dragged && _dragged != _pressed) Send(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _pointer);
        Send(_dragged, &IDragHandler::OnBeginDrag, _pointer);
    }
    Send(_dragged, &IDragHandler::OnDrag, _pointer);
}

void PointerDispatcher::Release() {
    _isDown = false;
    SceneObject* pressed = std::exchange(_pressed, {});
    SceneObject* dragged = std::exchange(_dragged, {});
    // Decided before any handler runs, so that whatever OnPointerUp changes cannot affect it.
    // Press targets are compared, not hits, so press and release may land on different children of
    // one button.
    const bool isClick = pressed && !dragged && FindPressTarget(HitTest(_pointer.position)) == pressed;
    Send(pressed, &IPressHandler::OnPointerUp, _pointer);
    if (isClick) Send(pressed, &IPressHandler::OnPointerClick, _pointer);
    Send(dragged, &IDragHandler::OnEndDrag, _pointer);
}

}  // namespace Engine
