/*
 * Runs the options popup: its switches, its links and its opening and closing animation. Show
 * brings the widgets up to date, activates the object and starts Co_Show; Hide either deactivates
 * it at once or leaves that to Co_Hide. Both coroutines share one handle and do their work through
 * Co_Animate. Button presses change the sound, music or vibration setting, after which the
 * switches are read again from the helpers that own those settings.
 */
#include "ui/popups/option_popup_view.h"

#include "data/audio/audio_manager.h"
#include "engine/engine.h"
#include "engine/platform/browser.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/audio/audio_helper.h"
#include "session/audio/haptic_helper.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(OptionPopupView_Base)
ENGINE_REGISTER(OptionPopupView)

namespace {

void OpenPage(const std::string& address) {
    if (!address.empty()) Browser::Open(address);
}

}  // namespace

void OptionPopupView::Show() {
    // The settings are kept outside the popup, so the switches are read afresh at each opening.
    RefreshSwitches();
    BTN_EnterYoutube->SetInteractable(!_youtubeUrl.empty());
    BTN_EnterTiktok->SetInteractable(!_tiktokUrl.empty());
    BTN_EnterInsta->SetInteractable(!_instaUrl.empty());
    // One address is enough to keep the group visible; the buttons without one are merely not
    // interactable.
    _links->SetActive(!_youtubeUrl.empty() || !_tiktokUrl.empty() || !_instaUrl.empty());
    OnShow.Raise();
    GetObject().SetActive(true);
    BehaviourExtensions::SwapCoroutine(*this, _coShowAndHide, Co_Show());
}

void OptionPopupView::Hide(bool immediate) {
    // An object that is not active in the scene has nothing to animate, so it is switched off
    // directly even when an animated close was asked for.
    if (immediate || !GetObject().IsActiveInScene()) {
        GetObject().SetActive(false);
    } else {
        BehaviourExtensions::SwapCoroutine(*this, _coShowAndHide, Co_Hide());
    }
    OnHide.Raise();
}

void OptionPopupView::OnButtonEvent(Button& button) {
    // A link returns at once, so it neither refreshes the switches nor plays the click sound.
    if (BTN_EnterYoutube == &button) return OpenPage(_youtubeUrl);
    if (BTN_EnterTiktok == &button) return OpenPage(_tiktokUrl);
    if (BTN_EnterInsta == &button) return OpenPage(_instaUrl);

    if (BTN_Close == &button) {
        Hide(false);
    } else if (BTN_Haptic == &button) {
        HapticHelper::SetEnabled(!HapticHelper::Enabled());
    } else if (BTN_Sound == &button) {
        AudioManager::SetIsMuteSFX(!AudioManager::IsMuteSFX());
    } else if (BTN_Music == &button) {
        AudioManager::SetIsMuteBGM(!AudioManager::IsMuteBGM());
    } else {
        // A button that matches none of the above leaves without the sound.
        return;
    }
    RefreshSwitches();
    // Played after the setting has changed, so a press that mutes the effects is already in force
    // when the click is requested.
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

void OptionPopupView::RefreshOptionView(SceneObject& onObj, SceneObject& offObj, bool enable) {
    onObj.SetActive(enable);
    offObj.SetActive(!enable);
}

void OptionPopupView::RefreshSwitches() {
    // Sound and music are stored as mute flags and are inverted here, while the vibration setting
    // already means "on".
    RefreshOptionView(*GO_SoundOn, *GO_SoundOff, !AudioManager::IsMuteSFX());
    RefreshOptionView(*GO_MusicOn, *GO_MusicOff, !AudioManager::IsMuteBGM());
    RefreshOptionView(*GO_HapticOn, *GO_HapticOff, HapticHelper::Enabled());
}

Routine OptionPopupView::Co_Show() {
    GO_Root->SetActive(true);
    // Co_Animate starts from whatever values it finds, so alpha and scale are reset here for each
    // opening to grow from nothing.
    CVG_Bg->SetAlpha(SHOW_START_ALPHA_VALUE);
    _rtfPopup->SetLocalScale(Math::ZERO);
    co_await Co_Animate(1, SHOW_PLAY_TIME, _showPopupAnimCurve);
}

Routine OptionPopupView::Co_Hide() {
    // Nothing is reset here, so closing during the opening shrinks from the size reached so far.
    co_await Co_Animate(0, HIDE_PLAY_TIME, _hidePopupAnimCurve);
    // Must wait for the animation, since deactivating earlier would hide it.
    GetObject().SetActive(false);
}

Routine OptionPopupView::Co_Animate(float end, float playTime, Curve curve) {
    const float startAlpha = CVG_Bg->Alpha();
    const Vector3 startScale = _rtfPopup->LocalScale();
    // The lambda refers to locals of this coroutine, which stay alive because it is suspended here
    // until the steps are done.
    co_await Motion::Co_StepNow(playTime, [&](float ratio) {
        CVG_Bg->SetAlpha(Math::Lerp(startAlpha, end, ratio));
        // The curve shapes only the scale, while alpha follows the plain ratio. Unclamped, a curve
        // value of 1.1 on the way from 0 to 1 gives a scale of 1.1, so the popup can overshoot.
        _rtfPopup->SetLocalScale(Math::LerpUnclamped(startScale, Vector3(end), curve.Evaluate(ratio)));
    });
    // Sets the exact end values, because the curve need not evaluate to 1 at the last step.
    CVG_Bg->SetAlpha(end);
    _rtfPopup->SetLocalScale(Vector3(end));
}

}  // namespace Tarnwick
