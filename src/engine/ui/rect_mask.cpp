/*
 * Offers the padded rectangle, placed by the displaced world matrix, to the survey as a clip,
 * unless the mask is disabled.
 */
#include "engine/ui/rect_mask.h"

#include "engine/scene/register.h"
#include "engine/ui/drawing/canvas_survey.h"

namespace Engine {

ENGINE_REGISTER(RectMask)

void RectMask::PassDown(InheritedState& state, CanvasSurvey& survey) const {
    if (!IsEnabled()) return;
    survey.AddClip(ClipBox::Around(_padding.Shrink(LocalRect()), state.Displace(GetTransform().WorldMatrix())), state);
}

}  // namespace Engine
