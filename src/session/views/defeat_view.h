#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `DefeatView`.
class DefeatView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Skip;
    Engine::Ref<Engine::CanvasGroup> CVG_Middle, CVG_Layout, CVG_Bottom;
    Engine::Ref<Engine::SceneObject> GO_Root;
    Engine::Ref<Engine::Image> IMG_Panel;
    Engine::Ref<Engine::RectTransform> RTF_ChapterPack;
    Engine::Ref<Engine::Label> TMP_Subtitle, TMP_Desc;

    ENGINE_COMPONENT(DefeatView_Base, Quillane::UIBase, BTN_Skip, CVG_Middle, CVG_Layout, CVG_Bottom, GO_Root,
                     IMG_Panel, RTF_ChapterPack, TMP_Subtitle, TMP_Desc)
};

/// Says that the hunt is over, and how to come back stronger.
class DefeatView : public DefeatView_Base {
public:
    /// The view starts hidden.
    void Init(std::function<void()> onSkip);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    /// The place for the shop's recommendation.
    Engine::RectTransform* ChapterPackRTF() const { return RTF_ChapterPack; }

    void OnButtonEvent(Engine::Button& button) override;

private:
    std::function<void()> _onSkip;

    ENGINE_COMPONENT(DefeatView, DefeatView_Base)
};

}  // namespace Tarnwick
