/*
 * Turns a press into steering for one target. A press moves the frame under the finger, `Update`
 * measures the drag from there while the pointer is held, and the release stops the target and
 * puts the stick back. Pointer positions arrive in pixels and pass through `ToViewport` before
 * they are compared with the frame or the radii. `_beginInput` marks a press in progress.
 */
#include "ui/hud/panel_joypad.h"

#include <cmath>

#include "characters/player/steerable.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"
#include "foundation/ui/widgets/modal_dim.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(PanelJoypad)

void PanelJoypad::Init() {
    PutAtRest();
    Calc_Factor();
}

void PanelJoypad::Release() {
    _beginInput = false;
    _beginPoint = {};
    _xFactor = 0;
    _yFactor = 0;
}

void PanelJoypad::Calc_Factor() {
    if (!_viewport) return;
    // A viewport 1080 units wide on a screen of 540 pixels gives a factor of 2, so a drag of 30
    // pixels counts as 60 units.
    const Vector2 factor = _viewport->Size() / Vector2(Screen::Size());
    _xFactor = factor.x;
    _yFactor = factor.y;
}

void PanelJoypad::SetVisibleType(JoypadVisibleType type) {
    _visibleType = type;
    switch (type) {
        case JoypadVisibleType::Invisible: return SetAlpha(0);
        // A change of type in the middle of a press keeps the stick in view until the press ends.
        case JoypadVisibleType::Visible_Activated: return SetAlpha(_beginInput ? 1 : 0);
        case JoypadVisibleType::Visible_Always: return SetAlpha(1);
        case JoypadVisibleType::Unknown: return;
    }
}

float PanelJoypad::Alpha() const {
    return _group ? _group->Alpha() : 0;
}

void PanelJoypad::SetAlpha(float alpha) {
    if (_group) _group->SetAlpha(alpha);
}

void PanelJoypad::SetTarget(IPlayableCharacter* target) {
    _target = target;
}

void PanelJoypad::OnPointerDown(const PointerData& pointer) {
    if (_interactable) BeginInput(pointer.position);
}

void PanelJoypad::OnPointerUp(const PointerData&) {
    // If interaction was switched off during the press, the release is ignored here and `Update`
    // ends the press instead.
    if (_interactable) FinishInput();
}

void PanelJoypad::Update() {
    if (!_beginInput) return;
    // A popup that opens under the thumb takes the press: the stick lets go rather than stay pushed under its dim.
    if (!_interactable || Quillane::ModalDim::IsAnyUp()) {
        FinishInput();
    } else if (Input::IsPointerHeld()) {
        DragInput();
    }
}

void PanelJoypad::BeginInput(Vector2 pointer) {
    if (_visibleType != JoypadVisibleType::Invisible) SetAlpha(1);
    _beginInput = true;
    _beginPoint = pointer;
    _frame->SetAnchoredPosition(ToViewport(_beginPoint));
    _pad->SetAnchoredPosition({});
}

void PanelJoypad::DragInput() {
    // Measured from where the frame was put at the press, so the finger starts at zero deflection
    // wherever it lands.
    Vector2 offset = ToViewport(Input::PointerPosition()) - _frame->AnchoredPosition();
    const float distance = glm::length(offset);
    // In the dead zone the target is told to stop, but the press goes on and the pad still follows
    // the finger.
    if (distance < _conditionRadius) {
        if (_target) _target->FinishMoveFactor();
    } else {
        // With x passed first, the angle runs clockwise from straight up: up is 0 and right is
        // about 1.57. That is why sine gives x and cosine gives y below.
        const float radian = Math::Atan2(offset.x, offset.y);
        // With the default limit of 120, a drag of 60 gives 0.5 and anything from 120 up gives 1.
        // The dead zone is not subtracted, so the strength starts at 0.125 at its edge of 15.
        if (_target) _target->UpdateMoveFactor(radian, Math::Clamp01(distance / _limitRadius));
        // Holds the pad on the rim of the circle when the finger goes beyond it; the direction
        // stays the same.
        if (distance > _limitRadius) offset = Vector2(std::sin(radian), std::cos(radian)) * _limitRadius;
    }
    _pad->SetAnchoredPosition(offset);
}

void PanelJoypad::FinishInput() {
    if (_visibleType != JoypadVisibleType::Visible_Always) SetAlpha(0);
    // Without this the target would keep the last direction it was given, since `Update` sends
    // nothing once `_beginInput` is false.
    if (_target) _target->FinishMoveFactor();
    _beginInput = false;
    PutAtRest();
}

void PanelJoypad::PutAtRest() {
    _frame->SetPosition(_defaultRoot->Position());
    _pad->SetLocalPosition(Math::ZERO);
}

Vector2 PanelJoypad::ToViewport(Vector2 pixel) {
    Calc_Factor();  // The window may have been resized.
    return pixel * Vector2(_xFactor, _yFactor);
}

}  // namespace Tarnwick
