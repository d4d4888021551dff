/*
 * Shows the HUD's subscription button through two canvas groups, one for the button and one for
 * everything around it. Each is switched on its own, so hiding the root for a while does not lose
 * whether the button was unlocked.
 */
#include "shop/subscription/gem_subscription_enter_btn_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

namespace BehaviourExtensions = Quillane::BehaviourExtensions;

ENGINE_REGISTER(GemSubscriptionEnterBtnView_Base)
ENGINE_REGISTER(GemSubscriptionEnterBtnView)

void GemSubscriptionEnterBtnView::Init(std::function<void()> onClickGemScriptionBtn) {
    _onClickGemScriptionBtn = std::move(onClickGemScriptionBtn);
    // Zero offsets leave no margin between the view's edges and its anchors.
    GetRectTransform().SetOffsets({0, 0}, {0, 0});
}

void GemSubscriptionEnterBtnView::ShowButton() {
    BehaviourExtensions::Show(*CVG_Button);
}

void GemSubscriptionEnterBtnView::HideButton() {
    BehaviourExtensions::Hide(*CVG_Button);
}

void GemSubscriptionEnterBtnView::ShowRoot() {
    BehaviourExtensions::Show(*CVG_Contents);
}

void GemSubscriptionEnterBtnView::HideRoot() {
    BehaviourExtensions::Hide(*CVG_Contents);
}

void GemSubscriptionEnterBtnView::OnButtonEvent(Engine::Button& button) {
    // A click from another button ends here, without sound or callback.
    if (BTN_GemScription != &button) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    if (_onClickGemScriptionBtn) _onClickGemScriptionBtn();
}

}  // namespace Tarnwick
