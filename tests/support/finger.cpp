/*
 * Turns a named piece of UI into pointer events and the frames that carry them. A UITarget
 * resolves a path to one object, FindSpot picks a pixel on it, and RequireSpot throws the reason
 * if the pointer would not arrive there. Presses must pass the strict WhyUnpressable, while drags
 * and the wheel need only WhyUnreachable. Down, Move and Up each queue one event and step one
 * frame, and the longer gestures are built from them.
 */
#include "support/finger.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr int SWEEP_FRAMES = 6;
constexpr int REST_FRAMES = 20;
constexpr float SMALLEST_BACKDROP = 600;

// Matches the names from the last one upwards, skipping ancestors that are not named: "A/C" fits
// an object at A/B/C. The last name must be that of the object itself.
bool IsAtEndOf(const SceneObject& object, const std::vector<std::string_view>& names) {
    if (object.Name() != names.back()) return false;
    auto wanted = names.rbegin();
    for (const SceneObject* node = &object; node && wanted != names.rend(); node = node->Parent()) {
        if (node->Name() == *wanted) ++wanted;
    }
    return wanted == names.rend();
}

/// Active, and under no disabled canvas.
bool IsShown(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        if (const auto* canvas = node->GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    }
    return object.IsActiveInScene();
}

const SceneObject* FindByPath(std::string_view path) {
    const auto names = Text::Split(path, '/');
    std::vector<const SceneObject*> matches;
    for (const SceneObject* root : Scene::Roots()) {
        for (const SceneObject* object : root->Subtree()) {
            if (IsAtEndOf(*object, names)) matches.push_back(object);
        }
    }
    if (matches.empty()) throw std::runtime_error(fmt::format("There is no object at '{}'", path));
    // Shown matches move to the front in their old order, and the iterator marks where the hidden
    // ones begin. One shown object wins over any number of hidden ones, while two shown ones are
    // ambiguous and throw. If all are hidden, the first is returned, so that a later check can
    // report that it is hidden.
    const auto shown = std::ranges::stable_partition(matches, [](auto* match) { return IsShown(*match); }).begin();
    if (shown - matches.begin() > 1) {
        throw std::runtime_error(
            fmt::format("'{}' may mean '{}' or '{}'", path, matches[0]->Path(), matches[1]->Path()));
    }
    return matches.front();
}

/// Why the pointer would not land on the object or inside it at that pixel; empty if it would.
std::string WhyUnreachable(const SceneObject& object, Vector2 pixel) {
    if (!IsShown(object)) return "it is hidden";
    if (!Rect::FromCorners(Vector2(0), Screen::Size()).Contains(pixel)) return "it is off the screen";
    SceneObject* hit = Global<UISystem>().HitTest(pixel);
    if (!hit) return "nothing takes hits there (is it masked, or in a group that does not block hits?)";
    const Transform& target = object.GetTransform();
    // A label or an icon stands for the button that it is part of.
    const SceneObject* pressed = PointerDispatcher::FindPressTarget(hit);
    const bool isPartOfPressed = pressed && pressed == PointerDispatcher::FindPressTarget(&target.GetObject());
    // The second case covers a container, where the pointer lands on something inside it.
    if (isPartOfPressed || hit->GetTransform().IsChildOf(target)) return {};
    return fmt::format("the pointer lands on '{}' instead", hit->Path());
}

std::string WhyUnpressable(const SceneObject& object, Vector2 pixel) {
    if (std::string reason = WhyUnreachable(object, pixel); !reason.empty()) return reason;
    // The hit test cannot come back empty here, because WhyUnreachable has already ruled that out
    // for this pixel.
    const SceneObject* pressed = PointerDispatcher::FindPressTarget(Global<UISystem>().HitTest(pixel));
    if (!pressed) return "nothing answers a press there";
    const auto* own = object.GetComponent<IPressHandler>();
    // A label that takes no presses may pass them to its button. A target that wants presses
    // itself must be the one to get them, so a button inside another pressable object is not
    // mistaken for it.
    if (pressed != &object && own && own->WantsPress()) {
        return fmt::format("the press goes to '{}' instead", pressed->Path());
    }
    const auto* widget = pressed->GetComponent<Widget>();
    // An object that answers presses without being a Widget has no usable state to check, and
    // passes.
    return widget && !widget->IsUsable() ? "it is not interactable" : "";
}

/// The middle of the target, or else another spot on a large one: a backdrop's middle is usually under its popup.
Vector2 FindSpot(const UITarget& target, std::string (*why)(const SceneObject&, Vector2)) {
    const Vector2 center = target.Center();
    const SceneObject& object = target.GetObject();
    const Rect rect = object.GetRectTransform().LocalRect();
    // The centre is used when it works, and also when the target is under 600 in width or height,
    // so that a small button covered in the middle is reported and not pressed at its rim.
    if (std::min(rect.width, rect.height) < SMALLEST_BACKDROP || why(object, center).empty()) return center;
    // Tries the middle height first, then near the bottom, then near the top, each at the centre,
    // left and right. On a rectangle 1000 wide, 0.05 is a point 50 from the left edge.
    for (const float y : {0.5f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.05f, 0.95f}) {
            const Vector2 spot = object.GetTransform().TransformPoint({rect.Min() + rect.Size() * Vector2(x, y), 0});
            if (why(object, spot).empty()) return spot;
        }
    }
    // No spot worked, so the centre is returned and the caller's check gives the reason that
    // applies there.
    return center;
}

Vector2 RequireSpot(const UITarget& target, std::string (*why)(const SceneObject&, Vector2)) {
    const Vector2 spot = FindSpot(target, why);
    // FindSpot may return a spot that fails, so the result has to be checked once more before it
    // is touched.
    if (const std::string reason = why(target.GetObject(), spot); !reason.empty()) {
        throw std::runtime_error(fmt::format("Cannot touch '{}': {}", target.GetObject().Path(), reason));
    }
    return spot;
}

/// The drag that brings the target nearer to the middle of the view; zero if it is near enough already.
Vector2 DragTowards(const ScrollView& view, const UITarget& target) {
    const auto corners = view.Viewport().WorldCorners();
    const Rect window = Rect::FromCorners(corners[0], corners[2]);
    const Vector2 offset = window.Center() - target.Center();
    // Handles one axis per call, vertical first, and leaves the other to the next call. In a
    // window 1000 high the reach is 350: an offset of 600 gives a drag of 350, and an offset of
    // 300 counts as near enough. A drag from the middle by at most 35% of the window also ends
    // inside it.
    for (const int axis : {1, 0}) {
        const float reach = window.Size()[axis] * 0.35f;
        if (!view.Scrolls(axis) || std::abs(offset[axis]) <= reach) continue;
        Vector2 drag(0);
        drag[axis] = Math::Clamp(offset[axis], -reach, reach);
        return drag;
    }
    return Vector2(0);
}

}  // namespace

UITarget::UITarget(const SceneObject* object) : _object(object) {
    if (!object) throw std::runtime_error("The object to touch does not exist");
}

UITarget::UITarget(std::string_view path) : _object(FindByPath(path)) {}

Vector2 UITarget::Center() const {
    // Pending layout changes are applied first, or the centre could be that of an outdated
    // rectangle.
    Layout::RebuildStale();
    return _object->GetTransform().TransformPoint({_object->GetRectTransform().LocalRect().Center(), 0});
}

std::string Finger::Obstacle(const UITarget& target) {
    // Uses the same spot and the same check as Press, so CanPress agrees with what Press would do
    // at this moment.
    return WhyUnpressable(target.GetObject(), FindSpot(target, WhyUnpressable));
}

void Finger::Press(const UITarget& target) {
    Tap(RequireSpot(target, WhyUnpressable));
}

void Finger::Drag(const UITarget& target, Vector2 offset) {
    Sweep(target, offset);
    // The pointer stays down and still for these frames, which is the whole difference from Flick.
    for (int i = 0; i < REST_FRAMES; ++i) _stepFrame();
    Up();
}

void Finger::Flick(const UITarget& target, Vector2 offset) {
    Sweep(target, offset);
    Up();
}

void Finger::ScrollTo(const UITarget& target) {
    std::vector<const ScrollView*> views;
    for (const SceneObject* node = target.GetObject().Parent(); node; node = node->Parent()) {
        if (const auto* view = node->GetComponent<ScrollView>()) views.push_back(view);
    }
    // Views were collected from the inside out and are worked from the outside in, because an
    // inner view must be on the screen before it can be dragged.
    for (const ScrollView* view : views | std::views::reverse) {
        for (Vector2 drag = DragTowards(*view, target); drag != Vector2(0); drag = DragTowards(*view, target)) {
            const Vector2 before = target.Center();
            // The drag starts on the view and not on the target, which may still be out of sight.
            Drag(view, drag);
            for (int i = 0; i < 2 * REST_FRAMES; ++i) _stepFrame();
            // A target that moved less than a quarter of the drag means that the view has reached
            // its end: under 50 pixels for a drag of 200. Without this the loop would never finish
            // for a target that cannot get near the middle.
            const bool isAtEnd = glm::distance(before, target.Center()) < glm::length(drag) / 4;
            if (isAtEnd) break;
        }
    }
}

void Finger::TurnWheel(const UITarget& target, float notches) {
    // The move and the wheel are queued for the same frame, so the pointer is over the target when
    // the wheel turns.
    Input::Queue({PointerEvent::Kind::Move, RequireSpot(target, WhyUnreachable)});
    Input::QueueWheel(notches);
    _stepFrame();
}

void Finger::Tap(Vector2 position) {
    Down(position);
    Up();
}

void Finger::Down(Vector2 position) {
    Input::Queue({PointerEvent::Kind::Down, position});
    _stepFrame();
}

void Finger::Move(Vector2 position) {
    Input::Queue({PointerEvent::Kind::Move, position});
    _stepFrame();
}

void Finger::Up() {
    // Lets go where the pointer last was, so a release never adds a movement of its own.
    Input::Queue({PointerEvent::Kind::Up, Input::PointerPosition()});
    _stepFrame();
}

void Finger::Sweep(const UITarget& target, Vector2 offset) {
    const Vector2 start = RequireSpot(target, WhyUnreachable);
    Down(start);
    // Six equal moves, one per frame: an offset of 120 goes in steps of 20 and ends exactly on it.
    // The pointer is still down afterwards, and the caller must call Up.
    for (int i = 1; i <= SWEEP_FRAMES; ++i) Move(start + offset * (static_cast<float>(i) / SWEEP_FRAMES));
}

}  // namespace Testing
