#include "world/treasure/treasure_box_indicator_view.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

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
    _CVG_Self->SetAlpha(isVisible ? 1 : 0);
}

}  // namespace Tarnwick
