#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "rewards/hatchers/views/egg_hatching_skip_btn_view.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

/// The widgets of `EggHatchingPopupView`.
class EggHatchingPopupView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_ShowProbs;
    Engine::Ref<Engine::CanvasGroup> CVG_Content;
    Engine::Ref<Engine::RectTransform> RTF_Panel;
    Engine::Ref<Engine::Label> TMP_Egg;
    Engine::OptionalRef<Engine::Image> IMG_Stat;
    Engine::OptionalRef<Engine::Label> TMP_Stat;

    ENGINE_COMPONENT(EggHatchingPopupView_Base, Quillane::UIBase, BTN_ShowProbs, CVG_Content, RTF_Panel, TMP_Egg,
                     IMG_Stat, TMP_Stat)
};

/// The skip options, floating above a hatcher whose egg counts down. They keep out of sight while a popup or a card
/// dims the screen.
class EggHatchingPopupView : public EggHatchingPopupView_Base {
public:
    void Init(std::span<const std::unique_ptr<EggHatchingSkipInst>> options,
              const EggHatchingSkipBtnView::SkipHandler& onSkip, std::function<void()> onShowProbs);
    void Show(int eggType, Engine::Transform& hatcher);
    void Hide();
    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float Y_OFFSET = 7.5f;

    void LateUpdate() override;
    /// The panel's upright box on the screen, in pixels.
    Engine::Rect PanelBox() const;

    std::vector<Engine::Ref<EggHatchingSkipBtnView>> _skipBtnViews;

    Engine::Ref<Engine::Transform> _followed;
    std::function<void()> _onShowProbs;

    ENGINE_COMPONENT(EggHatchingPopupView, EggHatchingPopupView_Base, _skipBtnViews)
};

}  // namespace Tarnwick
