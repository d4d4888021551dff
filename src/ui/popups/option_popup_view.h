/*
 * Declares the options popup in two layers: a base that holds the widgets, and a view that adds
 * the links, the curves and the behaviour. Callers open it with Show and close it with Hide, and
 * can follow both through the two events. Button presses come in through OnButtonEvent, which may
 * itself call Hide.
 */
#pragma once

#include <string>

#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `OptionPopupView`.
class OptionPopupView_Base : public Quillane::UIBase {
protected:
    // Interactable only while its address is filled in; the same holds for the other two link
    // buttons.
    Engine::Ref<Engine::Button> BTN_EnterTiktok;
    Engine::Ref<Engine::Button> BTN_EnterYoutube;
    Engine::Ref<Engine::Button> BTN_Haptic;
    Engine::Ref<Engine::Button> BTN_Music;
    Engine::Ref<Engine::Button> BTN_EnterInsta;
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::Button> BTN_Sound;
    Engine::Ref<Engine::CanvasGroup> CVG_Bg;
    // Switched on as the popup opens; closing deactivates the component's own object instead.
    Engine::Ref<Engine::SceneObject> GO_Root;
    // Each setting has an on and an off object, and RefreshSwitches activates one and deactivates
    // the other.
    Engine::Ref<Engine::SceneObject> GO_MusicOn;
    Engine::Ref<Engine::SceneObject> GO_MusicOff;
    Engine::Ref<Engine::SceneObject> GO_SoundOn;
    Engine::Ref<Engine::SceneObject> GO_SoundOff;
    Engine::Ref<Engine::SceneObject> GO_HapticOn;
    Engine::Ref<Engine::SceneObject> GO_HapticOff;

    ENGINE_COMPONENT(OptionPopupView_Base, Quillane::UIBase, BTN_EnterTiktok, BTN_EnterYoutube, BTN_Haptic, BTN_Music,
                     BTN_EnterInsta, BTN_Close, BTN_Sound, CVG_Bg, GO_Root, GO_MusicOn, GO_MusicOff, GO_SoundOn,
                     GO_SoundOff, GO_HapticOn, GO_HapticOff)
};

/// The switches for sound, music and vibration, and links to the maker's pages.
class OptionPopupView : public OptionPopupView_Base {
public:
    // Raised after the switches and links are up to date but before the object is activated, so a
    // listener runs ahead of the opening animation.
    Engine::Event<> OnShow;
    Engine::Event<> OnHide;  ///< Raised as it starts to close.

    // Calling it during a close replaces the closing animation and opens again from zero size.
    void Show();
    // An immediate close skips the animation but still raises OnHide.
    void Hide(bool immediate);

    void OnButtonEvent(Engine::Button& button) override;

private:
    // Opening takes twice as long as closing.
    static constexpr float SHOW_PLAY_TIME = 0.4f;
    static constexpr float HIDE_PLAY_TIME = 0.2f;
    static constexpr float SHOW_START_ALPHA_VALUE = 0;

    static void RefreshOptionView(Engine::SceneObject& onObj, Engine::SceneObject& offObj, bool enable);
    void RefreshSwitches();
    Engine::Routine Co_Show();
    Engine::Routine Co_Hide();
    // Takes the curve by value, so the coroutine's frame holds its own copy across suspensions.
    Engine::Routine Co_Animate(float end, float playTime, Engine::Curve curve);

    Engine::Ref<Engine::RectTransform> _rtfPopup;
    // Maps the share of time passed to the share of the way in scale: 0 is the starting size, 1
    // the end size, and values beyond 1 overshoot.
    Engine::Curve _showPopupAnimCurve;
    Engine::Curve _hidePopupAnimCurve;
    // A link without an address does nothing.
    std::string _youtubeUrl;
    std::string _tiktokUrl;
    std::string _instaUrl;
    Engine::Ref<Engine::SceneObject> _links;  ///< Holds the buttons of the three addresses.
    // Shared by Co_Show and Co_Hide, so that starting one replaces the other and they never both
    // write the alpha and scale.
    Engine::RoutineHandle _coShowAndHide;

    ENGINE_COMPONENT(OptionPopupView, OptionPopupView_Base, _rtfPopup, _showPopupAnimCurve, _hidePopupAnimCurve,
                     _youtubeUrl, _tiktokUrl, _instaUrl, _links)
};

}  // namespace Tarnwick
