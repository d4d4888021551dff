/*
 * Gives widgets their pressed look and passes their events up the object tree. Pointer down and up
 * leave a flag and a release time, from which `PressDepth` derives a value between 1 and 0.
 * `PassDown` turns that depth into a darker tint, a shift and a zoom in the state handed to it.
 * Named methods and the listener are found by one upward search that starts at the widget's own
 * object.
 */
#include "engine/ui/widget.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/canvas_survey.h"
#include "engine/ui/widget_listener.h"

namespace Engine {
namespace {

constexpr double RELEASE_TIME = 0.12;
constexpr float PRESSED_BRIGHTNESS = 0.86f;
/// A pressed widget loses this many units of its longer side, but no more than the share below.
constexpr float PRESS_SHRINK = 26;
constexpr float MOST_SHRINK = 0.09f;
constexpr float PRESS_DROP = 4;
/// Anything taller is a backdrop or a scroll area, which would look broken if it sank.
constexpr float TALLEST_BUTTON = 700;

// The nearest object wins, and within an object its first matching component; null once the search
// has passed the root.
template <class Predicate>
Component* FindUpwards(const SceneObject& start, Predicate matches) {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (matches(*component)) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

ENGINE_REGISTER(Widget)

bool Widget::IsUsable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Widget::OnPointerDown(const PointerData&) {
    _isPressed = IsUsable();
}

void Widget::OnPointerUp(const PointerData&) {
    // Only an up that ends an accepted press starts the release fade; a stray one leaves the time
    // alone.
    if (std::exchange(_isPressed, false)) _releaseTime = Time::Unscaled();
}

float Widget::PressDepth() const {
    if (_isPressed) return 1;
    const double elapsed = Time::Unscaled() - _releaseTime;
    // Fades linearly: 0.03 seconds after release the depth is 0.75.
    return elapsed < RELEASE_TIME ? static_cast<float>(1 - elapsed / RELEASE_TIME) : 0;
}

void Widget::PassDown(InheritedState& state, CanvasSurvey& survey) const {
    if (!IsEnabled()) return;
    const Rect rect = LocalRect();
    if (!_interactable) state.tint = state.tint * _disabledTint;
    const float depth = PressDepth();
    // The disabled tint is applied before this exit, so it needs no press. Hit surveys leave here,
    // which keeps the touch area from shrinking under the finger.
    if (depth == 0 || !_pressEffect || rect.height > TALLEST_BUTTON || survey.IsForHits()) return;

    const float brightness = Math::Lerp(1.0f, PRESSED_BRIGHTNESS, depth);
    state.tint = state.tint * Color{brightness, brightness, brightness, 1};
    // Fully pressed, a widget 520 wide loses 26 / 520 and zooms to 0.95, while one 200 wide would
    // lose 0.13 and is held at 0.91. The 1 guards against division by zero.
    const float zoom = 1 - depth * std::min(MOST_SHRINK, PRESS_SHRINK / std::max({rect.width, rect.height, 1.0f}));
    const Vector3 center = GetTransform().TransformPoint({rect.Center(), 0});
    const Vector3 sunk = GetTransform().TransformPoint({rect.Center() - Vector2(0, PRESS_DROP * depth), 0});
    // Zooming alone would move the center to `center * zoom`; the shift makes up the difference so
    // that it lands on `sunk`. It needs the zoom from above, so it must precede the next line.
    state.shift += (sunk - center * zoom) * state.zoom;
    state.zoom *= zoom;
}

void Widget::CallNamedMethods() {
    for (const std::string& method : _calls) {
        Component* receiver = FindUpwards(GetObject(), [&](Component& each) { return each.HasMethod(method); });
        if (receiver) {
            receiver->Invoke(method);
        } else {
            // A missing method is logged, and the remaining calls still go ahead.
            Log::Error("Nothing at or above '" + GetObject().Path() + "' has the method '" + method + "'");
        }
    }
}

// Being a listener is not enough: the component must also refer to this widget, so the search
// passes over unrelated listeners.
IWidgetListener* Widget::FindListener() const {
    return dynamic_cast<IWidgetListener*>(FindUpwards(GetObject(), [this](Component& each) {
        return dynamic_cast<IWidgetListener*>(&each) && each.RefersTo(*this);
    }));
}

}  // namespace Engine
