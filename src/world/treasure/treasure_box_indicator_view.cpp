#include "world/treasure/treasure_box_indicator_view.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/ui/widgets/field_label.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TreasureBoxIndicatorView_Base)
ENGINE_REGISTER(TreasureBoxIndicatorView)

void TreasureBoxIndicatorView::RotateArrow(Quaternion rot) {
    RTF_Arrow_rot->SetLocalRotation(rot);
}

void TreasureBoxIndicatorView::SetPosArrow(Vector2 pos) {
    RTF_Indicator_pos->SetAnchoredPosition(pos);
}

void TreasureBoxIndicatorView::SetIndicatorThumbnail(const std::string& thumbnail_path) {
    IMG_icon->SetSprite(Resources::Load<Sprite>(thumbnail_path));
}

void TreasureBoxIndicatorView::SetVisibility(bool isVisible) {
    _isVisible = isVisible;
    _CVG_Self->SetAlpha(isVisible ? 1 : 0);
}

void TreasureBoxIndicatorView::LateUpdate() {
    if (!_isVisible || !RTF_Indicator_pos) return;
    // Where its way round the edge passes under a piece of the HUD, such as a tall list of quests, it waits to be read
    // beyond it. Its box takes in the arrow that turns round it.
    const Rect rect = RTF_Indicator_pos->LocalRect();
    const float reach = std::max(rect.width, rect.height) * ARROW_REACH;
    Vector2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (const Vector2 corner : {rect.Center() - reach, rect.Center() + reach}) {
        const Vector2 pixel(RTF_Indicator_pos->TransformPoint(Vector3(corner, 0)));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    _CVG_Self->SetAlpha(Quillane::FieldLabelCover::IsAnyOver(Rect::FromCorners(low, high), &GetObject()) ? 0 : 1);
}

}  // namespace Tarnwick
