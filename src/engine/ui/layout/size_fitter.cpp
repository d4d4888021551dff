/*
 * Resizes its rectangle on each enabled axis to what the object's layout group or graphic prefers,
 * but never below the minimum; with neither, the minimum alone decides.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {

ENGINE_REGISTER(SizeFitter)

void SizeFitter::Fit(int axis) {
    if (!Fits(axis)) return;
    float preferred = 0;
    if (const auto* group = GetComponent<LayoutGroup>()) {
        preferred = group->PreferredSize(axis);
    } else if (const auto* graphic = GetComponent<Graphic>()) {
        preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }

    constexpr float ROUNDING = 0.01f;
    RectTransform& rect = GetRectTransform();
    const float size = std::max(preferred, _min[axis]);
    // Tiny differences are ignored, so rounding does not keep causing new changes.
    if (std::abs(size - rect.Size()[axis]) < ROUNDING) return;
    Vector2 delta = rect.SizeDelta();
    // The size less its delta is the part the anchors supply: at size 150 and delta -50 that is
    // 200, so a wanted 180 needs a delta of -20.
    delta[axis] = size - (rect.Size()[axis] - delta[axis]);
    rect.SetSizeDelta(delta);
}

}  // namespace Engine
