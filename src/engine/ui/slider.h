#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace Engine {

/// A value in a range, shown by stretching a fill across its parent. It is a gauge unless made interactable.
class Slider : public UIElement, public IPressHandler, public IDragHandler {
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps to the range; NaN gives the minimum.
    void SetValue(float value);
    float NormalizedValue() const { return Math::InverseLerp(_min, _max, _value); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    bool TakesHits() const override { return _interactable; }
    bool WantsPress() const override { return _interactable; }
    bool WantsDrag(Vector2) const override { return IsUsable(); }
    void OnPointerDown(const PointerData& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerData& pointer) override;
    void OnFieldsChanged() override { ShowValue(); }

protected:
    void OnEnable() override { ShowValue(); }

private:
    bool IsUsable() const;
    int Axis() const { return _vertical ? 1 : 0; }
    void ShowValue();

    OptionalRef<RectTransform> _fill;
    OptionalRef<RectTransform> _handle;
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _vertical = false;
    bool _interactable = false;

    ENGINE_COMPONENT(Slider, UIElement, _fill, _handle, _value, _min, _max, _vertical, _interactable)
};

}  // namespace Engine
