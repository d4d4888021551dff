/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle.
 * Pointer input, code and range changes all go through SetValue, which redraws before it raises
 * the event.
 */
#include "engine/ui/slider.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

ENGINE_REGISTER(Slider)

void Slider::SetValue(float value) {
    value = value > _min ? std::min(value, _max) : _min;
    if (value == _value) return;
    _value = value;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
    // SetValue returns early when the value still fits, yet its share may differ: 5 in 0 to 10 is
    // a half, in 0 to 20 a quarter.
    ShowValue();
}

bool Slider::IsUsable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Slider::OnDrag(const PointerData& pointer) {
    if (!IsUsable()) return;
    const RectTransform* moving = _handle ? _handle.Get() : _fill.Get();
    // The anchors are shares of the parent's rectangle, so the pointer is measured there too.
    const RectTransform& track = moving ? moving->Parent()->GetRectTransform() : GetRectTransform();
    const float point = track.InverseTransformPoint({pointer.position, 0})[Axis()];
    const Rect rect = track.LocalRect();
    SetValue(Math::Lerp(_min, _max, Math::InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], point)));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (_fill) {
        Vector2 end(1);
        end[Axis()] = share;
        _fill->SetAnchors(Vector2(0), end);
        _fill->GetObject().SetActive(share > 0);
    }
    if (_handle) {
        Vector2 anchor(0.5f);
        anchor[Axis()] = share;
        _handle->SetAnchors(anchor, anchor);
    }
}

}  // namespace Engine
