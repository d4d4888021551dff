#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

class GemSubscriptionEnterBtnView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_GemScription;
    Engine::Ref<Engine::CanvasGroup> CVG_Contents, CVG_Button;
    Engine::Ref<Engine::RectTransform> RTF_GemScription;

    ENGINE_COMPONENT(GemSubscriptionEnterBtnView_Base, Quillane::UIBase, BTN_GemScription, CVG_Contents, CVG_Button,
                     RTF_GemScription)
};

/// The button on the HUD that opens the subscription's purchase screen.
class GemSubscriptionEnterBtnView : public GemSubscriptionEnterBtnView_Base {
public:
    /// Also makes the view fill its parent.
    void Init(std::function<void()> onClickGemScriptionBtn);

    /// Whether the player has unlocked the button.
    void ShowButton();
    void HideButton();
    /// Whether the game has room for it just now.
    void ShowRoot();
    void HideRoot();

    Engine::RectTransform* GetBtnRectTransform() const { return RTF_GemScription; }
    void OnButtonEvent(Engine::Button& button) override;

private:
    std::function<void()> _onClickGemScriptionBtn;

    ENGINE_COMPONENT(GemSubscriptionEnterBtnView, GemSubscriptionEnterBtnView_Base)
};

}  // namespace Tarnwick
