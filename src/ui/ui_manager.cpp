/*
 * Stands between the game and its views: callers ask here, and the request is handed to the view
 * concerned. Init readies the views and ties them to the player, the canvas and each other;
 * Release lets go of them, after which the calls that test their view first do nothing. The
 * in-game view is not one object but the top, middle, bottom and cheat views, shown or hidden
 * together.
 */
#include "ui/ui_manager.h"

#include "characters/player/hp_data.h"
#include "engine/engine.h"
#include "rewards/gacha/gacha_manager.h"
#include "session/views/cheat_view.h"
#include "ui/hud/bottom_ui_view.h"
#include "ui/hud/middle_ui_view.h"
#include "ui/hud/panel_joypad.h"
#include "ui/hud/top_ui_view.h"
#include "ui/popups/fade_in_out_view.h"
#include "ui/popups/option_popup_view.h"
#include "ui/texts/damage_view.h"
#include "ui/texts/text_view.h"
#include "world/treasure/treasure_box_indicator_view.h"
#include "world/treasure/treasure_box_popup_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(UIManager)

void UIManager::Init(IPlayableCharacter* player, Transform*, bool) {
    if (SceneObject* parent = GetObject().Parent()) parent->SetActive(true);
    if (_panelJoypad) {
        _panelJoypad->Init();
        _panelJoypad->SetTarget(player);
    }
    // The top view gets a place from the middle view, and a callback that holds its own copy of
    // the popup's handle, so opening the options does not come back through this class.
    if (_topUIView) _topUIView->Init(_middleUIView->SilderPos(), [popup = _optionPopupView] { popup->Show(); });
    if (_bottomUIView) _bottomUIView->Init();
    if (_middleUIView) _middleUIView->Init();
    // TextView has no canvas until it is given one here, and it places its texts by it, so this
    // must come before damage or experience is shown.
    if (_textView) _textView->Init(_canvas);
    _optionPopupView->Hide(true);
    FadeIn(true);
    _treasureBoxIndicatorView->Init(_canvas);
    GachaManager::Init();
}

void UIManager::Release() {
    if (_panelJoypad) _panelJoypad->Release();
    if (_topUIView) _topUIView->Release();
    if (_middleUIView) _middleUIView->Release();
    // Clearing the handles turns later calls, such as a change of HP, into no-ops through their
    // null checks.
    _panelJoypad = nullptr;
    _topUIView = nullptr;
    _middleUIView = nullptr;
    _bottomUIView = nullptr;
    _cheatView = nullptr;
    _textView = nullptr;
    _damageView = nullptr;
    _fadeInOutView = nullptr;
}

void UIManager::Show_InGameView() {
    Log::Info("Show Ingame View");
    Show_TopView();
    Show_MiddleUIView();
    if (_cheatView) _cheatView->Show();
    Show_BottomUIView();
}

void UIManager::Hide_InGameView() {
    Log::Info("Hide Ingame View");
    Hide_TopView();
    Hide_MiddleUIView();
    Hide_BottomUIView();
    if (_cheatView) _cheatView->Hide();
}

void UIManager::Show_TopView() {
    if (_topUIView) _topUIView->Show();
}

void UIManager::Hide_TopView() {
    if (_topUIView) _topUIView->Hide();
}

void UIManager::Show_MiddleUIView() {
    if (_middleUIView) _middleUIView->Show();
}

void UIManager::Hide_MiddleUIView() {
    if (_middleUIView) _middleUIView->Hide();
}

void UIManager::Show_BottomUIView() {
    if (_bottomUIView) _bottomUIView->Show();
}

void UIManager::Hide_BottomUIView() {
    if (_bottomUIView) _bottomUIView->Hide();
}

// Show_InGameView does not include the damage view, so it has to be asked for by itself.
void UIManager::Show_DamageView() {
    if (_damageView) _damageView->Show();
}

void UIManager::Refresh_AbilityBtn() {
    if (_bottomUIView) _bottomUIView->Refresh_AbilityBtn();
}

void UIManager::Show_AbilityBtn() {
    if (_bottomUIView) _bottomUIView->Show_AbilityBtn();
}

void UIManager::Show_ShopBtn() {
    if (_bottomUIView) _bottomUIView->Show_ShopBtn();
}

void UIManager::EnableJoypad(bool isEnable) {
    _panelJoypad->SetInteractable(isEnable);
}

void UIManager::OnChangedHP(const HPData& hpData) {
    if (_topUIView) _topUIView->OnChangedHP(hpData);
}

void UIManager::FadeIn(bool immediate, std::function<void()> doneCallback) {
    // With no fade view the callback is dropped uncalled, here and in FadeOut, so a caller cannot
    // count on it after Release.
    if (_fadeInOutView) _fadeInOutView->FadeIn(immediate, std::move(doneCallback));
}

void UIManager::FadeOut(bool immediate, std::function<void()> doneCallback) {
    if (_fadeInOutView) _fadeInOutView->FadeOut(immediate, std::move(doneCallback));
}

}  // namespace Tarnwick
