#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

/// Fades or switches off its object and all below it. The three values are inherited independently, so a group with
/// alpha 0 still blocks the pointer.
class CanvasGroup final : public UIElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    /// When false, the widgets below still stop the pointer but do not answer it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, the pointer passes through to whatever is behind.
    bool BlocksHits() const { return _blocksHits; }
    void SetBlocksHits(bool blocksHits) { _blocksHits = blocksHits; }

    /// False if a group on the object or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void PassDown(InheritedState& state, CanvasSurvey& survey) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksHits = true;

    ENGINE_COMPONENT(CanvasGroup, UIElement, _alpha, _interactable, _blocksHits)
};

}  // namespace Engine
