/*
 * Merges a group's fade and hit blocking into the state handed down the tree, while
 * interactability is looked up by climbing the parents.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/register.h"
#include "engine/ui/drawing/canvas_survey.h"

namespace Engine {

ENGINE_REGISTER(CanvasGroup)

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        // One refusal anywhere above is enough; a disabled group is passed over.
        if (group && group->IsEnabled() && !group->_interactable) return false;
    }
    return true;
}

void CanvasGroup::PassDown(InheritedState& state, CanvasSurvey&) const {
    if (!IsEnabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. Clamped here too, as a value read from
    // content does not go through SetAlpha.
    state.tint.a *= Math::Clamp01(_alpha);
    state.blocksHits = state.blocksHits && _blocksHits;
}

}  // namespace Engine
