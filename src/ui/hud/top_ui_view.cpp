/*
 * Sets up the counters of the top strip and passes hit points and option clicks on to their
 * handlers. Init must come first: it gives the counters their start point, stores the click
 * callback and ties the absorb effects to the start and end of a gacha draw. Release undoes the
 * subscriptions and drops the references to the group and the counters.
 */
#include "ui/hud/top_ui_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"
#include "rewards/gacha/gacha_manager.h"
#include "session/audio/audio_helper.h"
#include "ui/counters/amber_hud.h"
#include "ui/counters/exp_hud.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/meat_hud.h"
#include "ui/panels/hp_info_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TopUIView_Base)
ENGINE_REGISTER(TopUIView)

namespace {

// Switches the effects by class, not through the counters this view holds, so it needs none of its
// references and still works after Release has cleared them.
void SetHUDFx(bool isEnable) {
    MeatHUD::EnableUseAbsorbFxAll(isEnable);
    AmberHUD::EnableUseAbsorbFx(isEnable);
    GemHUD::EnableUseAbsorbFx(isEnable);
    ExpHUD::EnableUseAbsorbFxAll(isEnable);
}

}  // namespace

void TopUIView::Init(Vector3 hudStartPos, std::function<void()> onClickOptionBtn) {
    _meatHUD->Init(hudStartPos);
    _amberHUD->Init(hudStartPos);
    _gemHUD->Init(hudStartPos);
    _expHUD->Init(hudStartPos);
    _onClickOptionBtnEvent = std::move(onClickOptionBtn);
    Hide();
    // No icons fly while a draw covers the screen.
    GachaManager::OnStartGacha().AddOnce(this, &TopUIView::DisableHUDFx);
    GachaManager::OnEndGacha().AddOnce(this, &TopUIView::EnableHUDFx);
}

void TopUIView::Release() {
    // Show and Hide test this reference, so after Release they do nothing.
    _group = nullptr;
    _meatHUD = nullptr;
    _amberHUD = nullptr;
    _gemHUD = nullptr;
    _expHUD = nullptr;
    GachaManager::OnStartGacha().Remove(this, &TopUIView::DisableHUDFx);
    GachaManager::OnEndGacha().Remove(this, &TopUIView::EnableHUDFx);
}

void TopUIView::Show() {
    if (_group) Quillane::BehaviourExtensions::Show(*_group);
}

void TopUIView::Hide() {
    if (_group) Quillane::BehaviourExtensions::Hide(*_group);
}

void TopUIView::OnChangedHP(const HPData& hpData) {
    if (_hpInfoView) _hpInfoView->OnChangedHP(hpData);
}

void TopUIView::EnableHUDFx() {
    SetHUDFx(true);
}

void TopUIView::DisableHUDFx() {
    SetHUDFx(false);
}

void TopUIView::OnButtonEvent(Button& button) {
    // Compares addresses, so a click from another button is ignored without a sound.
    if (BTN_Option != &button) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    if (_onClickOptionBtnEvent) _onClickOptionBtnEvent();
}

}  // namespace Tarnwick
