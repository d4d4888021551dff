#pragma once

#include <string>

#include "engine/core/math.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `TreasureBoxIndicatorView`.
class TreasureBoxIndicatorView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_icon;
    Engine::Ref<Engine::RectTransform> RTF_Arrow_rot;
    Engine::Ref<Engine::RectTransform> RTF_Indicator_pos;

    ENGINE_COMPONENT(TreasureBoxIndicatorView_Base, Quillane::UIBase, IMG_icon, RTF_Arrow_rot, RTF_Indicator_pos)
};

/// The badge at the edge of the screen that points towards a box.
class TreasureBoxIndicatorView : public TreasureBoxIndicatorView_Base {
public:
    /// `canvas` is the rectangle along whose edge it moves.
    void Init(Engine::RectTransform* canvas) { _canvas = canvas; }
    Engine::RectTransform* Canvas() const { return _canvas; }
    Engine::RectTransform* IndicatorIconRect() const { return RTF_Indicator_pos; }

    /// Unturned, the arrow points to the right.
    void RotateArrow(Engine::Quaternion rot);
    /// From the middle of the canvas.
    void SetPosArrow(Engine::Vector2 pos);
    void SetIndicatorThumbnail(const std::string& thumbnail_path);
    void SetVisibility(bool isVisible);

private:
    void LateUpdate() override;

    /// How far the arrow reaches from the middle, in the badge's sizes.
    static constexpr float ARROW_REACH = 0.67f;

    Engine::Ref<Engine::CanvasGroup> _CVG_Self;
    Engine::Ref<Engine::RectTransform> _canvas;
    bool _isVisible = true;

    ENGINE_COMPONENT(TreasureBoxIndicatorView, TreasureBoxIndicatorView_Base, _CVG_Self)
};

}  // namespace Tarnwick
