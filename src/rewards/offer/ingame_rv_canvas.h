/*
 * Declares the canvas that joins the offer's button to its show and hide clips; Init hands the
 * button its offer.
 */
#pragma once

#include "rewards/offer/rv_button.h"

namespace Engine {
class ClipPlayer;
}

namespace Tarnwick {

/// The screen that holds the video offer's button.
class IngameRVCanvas : public Quillane::UIBase {
public:
    void Init(IRewardInst& offer, RVButton::PressHandler onPress);
    void Show();
    void Hide();

private:
    // Both names must match clips known to _animation.
    static constexpr const char* ANI_SHOW = "Show";
    static constexpr const char* ANI_HIDE = "Hide";

    Engine::Ref<Engine::ClipPlayer> _animation;
    Engine::Ref<RVButton> _rvButton;

    ENGINE_COMPONENT(IngameRVCanvas, Quillane::UIBase, _animation, _rvButton)
};

}  // namespace Tarnwick
