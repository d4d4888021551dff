#pragma once

#include <functional>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Font;
class Image;
class Label;
class Sprite;
struct TextStyle;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `IngameToastMessageView`.
class IngameToastMessageView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::CanvasGroup> CVG_Msg;
    Engine::Ref<Engine::Image> IMG_Bg;
    Engine::Ref<Engine::RectTransform> RTF_Align;
    Engine::Ref<Engine::Label> TMP_Message;

    ENGINE_COMPONENT(IngameToastMessageView_Base, Quillane::UIBase, CVG_Msg, IMG_Bg, RTF_Align, TMP_Message)
};

/// Slides a notice in, holds it, and slides it away.
class IngameToastMessageView : public IngameToastMessageView_Base {
public:
    /// Applies the template's look.
    void Init();
    void Show(std::string_view message, float showingDuration, std::function<void()> doneCallback);
    void HideImmediately();

private:
    Engine::Routine Co_Show(float showingDuration, std::function<void()> doneCallback);
    Engine::Routine Co_Slide(float fromY, float toY, float fromAlpha, float toAlpha);

    Engine::Color _bgColor;
    Engine::Asset<Engine::Sprite> _bgSprite;
    Engine::Vector2 _posOffset{0};
    Engine::Asset<Engine::TextStyle> _fontMaterial;
    Engine::Asset<Engine::Font> _fontAsset;
    Engine::Ref<Engine::RectTransform> _rtfSelf;
    Engine::Curve _curve;
    Engine::RoutineHandle _coShow;

    ENGINE_COMPONENT(IngameToastMessageView, IngameToastMessageView_Base, _bgColor, _bgSprite, _posOffset,
                     _fontMaterial, _fontAsset, _rtfSelf, _curve)
};

}  // namespace Tarnwick
