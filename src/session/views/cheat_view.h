/*
 * Splits the cheat panel into a base class that holds the widget references and a derived class
 * that holds the behaviour. The owner calls Show and Hide, button presses arrive through
 * OnButtonEvent, and other systems subscribe to the two static events to carry out what the view
 * only asks for.
 */
#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
// Enough for the references below; code that uses a label must include its full header.
class Label;
}

namespace Tarnwick {

/// The widgets of `CheatView`.
class CheatView_Base : public Quillane::UIBase {
protected:
    // BTN_Cheat1 is switched on and off by itself, apart from the panel that it opens.
    Engine::Ref<Engine::Button> BTN_Cheat1, BTN_Close;
    Engine::Ref<Engine::Button> BTN_Meat, BTN_Amber, BTN_Gem, BTN_Key_A, BTN_ResetAllCurrency, BTN_Exp, BTN_ExpPercent;
    Engine::Ref<Engine::Button> BTN_Tier1, BTN_Tier2, BTN_Tier3, BTN_Tier4, BTN_Tier5, BTN_SpecialUpgrade,
        BTN_AbilityUp;
    Engine::Ref<Engine::Button> BTN_FinishMainQuest, BTN_FinishSubQuest, BTN_Reward, BTN_Glaceon, BTN_Ignite;
    // BTN_GachaB draws nothing: it counts one Move_to_Building event for building 1. The other
    // four each draw ten eggs of one kind.
    Engine::Ref<Engine::Button> BTN_GachaB, BTN_GachaS, BTN_GachaG, BTN_GachaEme, BTN_GachaSap;
    Engine::Ref<Engine::Button> BTN_RegenHiddenBox, BTN_RegenWoodenBox, BTN_AllClearBox, BTN_ReturnHome,
        BTN_RefreshZone;
    Engine::Ref<Engine::Button> BTN_Reset, BTN_FrameVisible, BTN_NoAds;
    Engine::Ref<Engine::SceneObject> GO_Panel, GO_FramePanel;
    // TMP_FrameVisible is the caption of the toggle, while TMP_Frame shows the frame rate.
    Engine::Ref<Engine::Label> TMP_TotalPlayTime, TMP_SessionPlayTime, TMP_BuildVersion, TMP_FrameVisible, TMP_Ads,
        TMP_Frame;

    // Repeats the fields above by name, so a widget that is added, renamed or removed must be
    // changed in both places.
    ENGINE_COMPONENT(CheatView_Base, Quillane::UIBase, BTN_Cheat1, BTN_Close, BTN_Meat, BTN_Amber, BTN_Gem, BTN_Key_A,
                     BTN_ResetAllCurrency, BTN_Exp, BTN_ExpPercent, BTN_Tier1, BTN_Tier2, BTN_Tier3, BTN_Tier4,
                     BTN_Tier5, BTN_SpecialUpgrade, BTN_AbilityUp, BTN_FinishMainQuest, BTN_FinishSubQuest, BTN_Reward,
                     BTN_Glaceon, BTN_Ignite, BTN_GachaB, BTN_GachaS, BTN_GachaG, BTN_GachaEme, BTN_GachaSap,
                     BTN_RegenHiddenBox, BTN_RegenWoodenBox, BTN_AllClearBox, BTN_ReturnHome, BTN_RefreshZone,
                     BTN_Reset, BTN_FrameVisible, BTN_NoAds, GO_Panel, GO_FramePanel, TMP_TotalPlayTime,
                     TMP_SessionPlayTime, TMP_BuildVersion, TMP_FrameVisible, TMP_Ads, TMP_Frame)
};

/// The developer's cheats. Outside a development build its button is hidden and nothing in it works.
class CheatView : public CheatView_Base {
public:
    static Engine::Event<>& OnReturnHome();
    static Engine::Event<>& OnRefreshZone();

    /// Shows the button that opens the panel, and closes the panel.
    void Show();
    // Touches only the opening button; the panel keeps its state until the next Show closes it.
    void Hide();
    void OnButtonEvent(Engine::Button& button) override;

private:
    void Start() override;
    void Update() override;
    void OpenPanel();
    void WritePlayTimes();
    void ToggleFramePanel();

    ENGINE_COMPONENT(CheatView, CheatView_Base)
};

}  // namespace Tarnwick
