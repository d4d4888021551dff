#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"
#include "ui/toast/ingame_toast_message.h"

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
    /// Draws the notice over every screen or only over the field; the screen's order and place are the template's. A
    /// notice of the field stands low, over the cargo it often speaks of, and clear of the dinosaur and its arrow.
    void SetLayer(ToastLayer layer);
    ToastLayer Layer() const { return _layer; }
    /// From the notice's start until it has gone.
    bool IsShowing() const { return _coShow.IsRunning(); }
    /// The text of the last notice.
    const std::string& Message() const;

private:
    /// A notice of the field goes at once when a popup darkens the field.
    void Update() override;
    Engine::Routine Co_Show(float showingDuration, std::function<void()> doneCallback);
    Engine::Routine Co_Slide(float fromY, float toY, float fromAlpha, float toAlpha);

    Engine::Color _bgColor;
    Engine::Asset<Engine::Sprite> _bgSprite;
    Engine::Vector2 _posOffset{0};
    Engine::Asset<Engine::TextStyle> _fontMaterial;
    Engine::Asset<Engine::Font> _fontAsset;
    Engine::Ref<Engine::RectTransform> _rtfSelf;
    Engine::Curve _curve;
    /// The drawing order of a notice of the field: over the HUD, under every popup and card.
    int _fieldOrder = 2;
    /// The anchored place of a notice of the field, from the foot of the screen.
    Engine::Vector2 _fieldPosOffset{0};
    Engine::RoutineHandle _coShow;
    std::optional<int> _screenOrder;
    ToastLayer _layer = ToastLayer::Screen;

    ENGINE_COMPONENT(IngameToastMessageView, IngameToastMessageView_Base, _bgColor, _bgSprite, _posOffset,
                     _fontMaterial, _fontAsset, _rtfSelf, _curve, _fieldOrder, _fieldPosOffset)
};

}  // namespace Tarnwick
