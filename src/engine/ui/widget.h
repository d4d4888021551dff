#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace Engine {

class IWidgetListener;

/// What buttons and toggles share. The rectangle takes hits even without a graphic; a press shrinks and darkens the
/// drawing of all below it, without touching any transform or colour.
class Widget : public UIElement, public IPressHandler {
public:
    /// The widget's own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it would answer now: it is active, enabled and interactable, and so are the groups above it.
    bool IsUsable() const;
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    bool TakesHits() const override { return true; }
    void PassDown(InheritedState& state, CanvasSurvey& survey) const override;

protected:
    void OnDisable() override { _isPressed = false; }
    /// Calls each method that the template names, on the nearest component at or above this one that lists it.
    void CallNamedMethods();
    IWidgetListener* FindListener() const;

private:
    /// 1 while pressed, easing back to 0 afterwards.
    float PressDepth() const;

    bool _interactable = true;
    bool _pressEffect = true;
    Color _disabledTint{0.62f, 0.62f, 0.62f, 1};
    std::vector<std::string> _calls;
    bool _isPressed = false;
    double _releaseTime = std::numeric_limits<double>::lowest();

    ENGINE_COMPONENT(Widget, UIElement, _interactable, _pressEffect, _disabledTint, _calls)
};

}  // namespace Engine
