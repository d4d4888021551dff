/*
 * Declares the popup that the normal and the special ability screens derive from. A derived class
 * picks the category through the constructor and fills the area above the list in RefreshHeader,
 * which runs before the rows in each RefreshAll. Balance listeners are attached only while the
 * popup is enabled.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/curve.h"
#include "foundation/ui/ui_base.h"
#include "progression/abilities/ability_view.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Tarnwick {

class AbilityListElement;
class LeafDecoAni;

class AbilityPopup_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_AmberShop;
    Engine::Ref<Engine::Button> BTN_MeatShop;
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::CanvasGroup> CVG_Dimd;
    Engine::Ref<Engine::CanvasGroup> CVG_Content;
    Engine::Ref<Engine::RectTransform> RTF_Content;
    Engine::Ref<Engine::RectTransform> RTF_Top;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_Close;

    ENGINE_COMPONENT(AbilityPopup_Base, Quillane::UIBase, BTN_AmberShop, BTN_MeatShop, BTN_Close, CVG_Dimd, CVG_Content,
                     RTF_Content, RTF_Top, RTF_Onboarding_Close)
};

/// What the two ability popups share: a row for each ability of a category, the ways to the shop, and the drop-in.
class AbilityPopup : public AbilityPopup_Base, public IAbilityView {
public:
    // The base ignores onBuyTier; a popup that sells tiers has to take it in its own override.
    void Init(BuyAction onBuyUpgrade, std::function<void()> onBuyTier, std::function<void()> onClickShopBtn) override;
    void Release() override;
    void Show(std::function<void()> hideCallback) override;
    void Hide() override;
    void RefreshAll() override;
    OnboardingInfo Onboarding_GetListElementInfo(EAbilityType type) const override;
    OnboardingInfo Onboarding_GetCloseBtnInfo() const override;

    void OnButtonEvent(Engine::Button& button) override;

protected:
    explicit AbilityPopup(EAbilityCategory category) : _category(category) {}

    /// Refreshes whatever stands above the list.
    virtual void RefreshHeader() = 0;
    // Runs for the close button only; a direct call to Hide skips it.
    virtual void OnPressClose() { Hide(); }

private:
    // The shop opens over the popup, so the wallet can change while it shows.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Only marks the popup, so several changes in one frame, such as meat and amber for one
    // upgrade, cost a single refresh in LateUpdate.
    void OnChangeBalance() { _isStale = true; }

    Engine::Ref<AbilityListElement> _prefab;
    std::vector<Engine::Ref<LeafDecoAni>> _leafDecoAnis;
    Engine::Curve _curveShowDirecting = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _showDirectingDuration = 0.25f;

    EAbilityCategory _category;
    // One row per ability type, filled by Init and emptied by Release.
    std::map<EAbilityType, Engine::Ref<AbilityListElement>> _elements;
    // Called once by the next Hide, then cleared.
    std::function<void()> _onHide;
    std::function<void()> _onClickShopBtn;
    bool _isStale = false;

    ENGINE_COMPONENT(AbilityPopup, AbilityPopup_Base, _prefab, _leafDecoAnis, _curveShowDirecting,
                     _showDirectingDuration)
};

}  // namespace Tarnwick
