/*
 * Declares the row that an ability popup creates for each of its abilities, split into a base that
 * holds the widget references and a class that holds the behaviour. Init must come before any
 * other call that reads the ability, since the pointer to it starts out null. Refresh may then be
 * repeated as levels or balances change, and Release ends the row's use of its callbacks.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/kinds/stat_type.h"
#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"
#include "progression/abilities/ability_view.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class AbilityData;
class EquipmentStarElement;

class AbilityListElement_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Buy;
    Engine::Ref<Engine::SceneObject> GO_Lock;
    Engine::Ref<Engine::SceneObject> GO_FX_LevelUp;
    Engine::Ref<Engine::Image> IMG_Arrow;
    Engine::Ref<Engine::Image> IMG_Resource_Main;
    Engine::Ref<Engine::Image> IMG_Resource_Sub;
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::RectTransform> RTF_Values;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_Buy;
    Engine::Ref<Engine::Label> TMP_CurrValue;
    Engine::Ref<Engine::Label> TMP_NextValue;
    Engine::Ref<Engine::Label> TMP_Level;
    Engine::Ref<Engine::Label> TMP_Title;
    Engine::Ref<Engine::Label> TMP_Price_Button_Main;
    Engine::Ref<Engine::Label> TMP_Price_Button_Sub;
    Engine::Ref<Engine::Label> TMP_Max;
    Engine::Ref<Engine::Label> TMP_Description;

    ENGINE_COMPONENT(AbilityListElement_Base, Quillane::UIBase, BTN_Buy, GO_Lock, GO_FX_LevelUp, IMG_Arrow,
                     IMG_Resource_Main, IMG_Resource_Sub, IMG_Icon, RTF_Values, RTF_Onboarding_Buy, TMP_CurrValue,
                     TMP_NextValue, TMP_Level, TMP_Title, TMP_Price_Button_Main, TMP_Price_Button_Sub, TMP_Max,
                     TMP_Description)
};

/// The row of one ability: what it gives now and at its next level, and the button that buys that level.
class AbilityListElement : public AbilityListElement_Base {
public:
    /// "+12", or "+15.3%" for the fraction 0.1537: further digits are cut off.
    static std::string FormatValue(EStatUnit unit, float value);

    void Init(std::function<void()> onRefreshUI, IAbilityView::BuyAction onBuyUpgrade, const AbilityData& ability);
    // Redraws the whole row. It is also needed after changes made elsewhere, as a purchase in one
    // row can leave too little for another.
    void Refresh();
    // Drops the callbacks but keeps the ability, so a later press still plays its effects and then
    // buys nothing.
    void Release();
    OnboardingInfo Onboarding_GetInfo() const;

    void OnButtonEvent(Engine::Button& button) override;

private:
    // Marks an amber price above the balance. The divisors must stay floating point: 238 / 255 in
    // integers would be 0.
    static constexpr Engine::Color _resouceLackColor{238 / 255.0f, 70 / 255.0f, 72 / 255.0f};
    static constexpr Engine::Color _resouceSubColor{48 / 255.0f, 38 / 255.0f, 31 / 255.0f};

    void RefreshNormal(bool isMax);
    void RefreshSpecial();
    void ShowLevel(int level, int maxLevel);
    void ShowMainPrice(const Engine::Asset<Engine::Sprite>& icon, int cost);
    /// A cost of 0 hides it.
    void ShowSubPrice(int amberCost);

    // Lit from the front, so their order here is the order in which they fill.
    std::vector<Engine::Ref<EquipmentStarElement>> _stars;
    Engine::Asset<Engine::Sprite> _enableBtnSprite;
    Engine::Asset<Engine::Sprite> _disableBtnSprite;
    Engine::Asset<Engine::Sprite> _meatSprite;
    Engine::Asset<Engine::Sprite> _amberSprtie;
    Engine::Ref<Engine::Animator> _upgradeSlotAnim;

    // Set by Init and not owned. This and the callbacks are left out of ENGINE_COMPONENT below.
    const AbilityData* _ability = nullptr;
    std::function<void()> _onRefreshUI;
    IAbilityView::BuyAction _onBuyUpgrade;

    ENGINE_COMPONENT(AbilityListElement, AbilityListElement_Base, _stars, _enableBtnSprite, _disableBtnSprite,
                     _meatSprite, _amberSprtie, _upgradeSlotAnim)
};

}  // namespace Tarnwick
