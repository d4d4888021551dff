#pragma once

#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"
#include "progression/allies/views/ally_screen_actions.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class PriceView;

/// A button of the detail panel. However inactive it looks it reports a press, since the manager decides.
class AllyActionButton : public Quillane::UIBase {
public:
    void Init(AllyPress evtPress) { _evtPress = std::move(evtPress); }
    OnboardingInfo Onboarding_GetInfo() const;

    void OnButtonEvent(Engine::Button& button) override;

protected:
    void SetAlly(const IAllyInst& ally, bool looksActive);

private:
    Engine::Ref<Engine::Button> BTN_Button;
    Engine::Ref<Engine::Image> IMG_BG;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_Button;
    Engine::Asset<Engine::Sprite> _activeBG;
    Engine::Asset<Engine::Sprite> _inactiveBG;
    AllyPress _evtPress;
    const IAllyInst* _ally = nullptr;

    ENGINE_COMPONENT(AllyActionButton, Quillane::UIBase, BTN_Button, IMG_BG, RTF_Onboarding_Button, _activeBG,
                     _inactiveBG)
};

/// Equips or unequips, or says why it cannot.
class AllyEquipButton : public AllyActionButton {
public:
    void Refresh(const IAllyInst& ally, bool isEquippable);

private:
    Engine::Ref<Engine::Label> TMP_Equip;
    Engine::Ref<Engine::Label> TMP_Unequip;
    Engine::Ref<Engine::Label> TMP_NotCollected;
    Engine::Ref<Engine::Label> TMP_NeedSlot;

    ENGINE_COMPONENT(AllyEquipButton, AllyActionButton, TMP_Equip, TMP_Unequip, TMP_NotCollected, TMP_NeedSlot)
};

/// Shows the price of the next level, if there is one.
class AllyUpgradeButton : public AllyActionButton {
public:
    void Refresh(const IAllyInst& ally);

private:
    Engine::Ref<Engine::SceneObject> GO_UpgradeRect;
    Engine::Ref<Engine::Label> TMP_Max;
    Engine::Ref<PriceView> _priceView;

    ENGINE_COMPONENT(AllyUpgradeButton, AllyActionButton, GO_UpgradeRect, TMP_Max, _priceView)
};

}  // namespace Tarnwick
