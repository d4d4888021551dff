#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Tarnwick {

class KeyA_HUD;

/// The widgets of `BottomUIView`.
class BottomUIView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Upgrade;
    Engine::Ref<Engine::Button> BTN_Shop;
    Engine::Ref<Engine::SceneObject> GO_ShopRedDot;
    Engine::Ref<Engine::Image> IMG_UpgradeRedDot;
    Engine::Ref<Engine::RectTransform> RTF_Center;

    ENGINE_COMPONENT(BottomUIView_Base, Quillane::UIBase, BTN_Upgrade, BTN_Shop, GO_ShopRedDot, IMG_UpgradeRedDot,
                     RTF_Center)
};

/// The upgrade and shop buttons. It also opens the shop's offers as the player grows.
class BottomUIView : public BottomUIView_Base {
public:
    static constexpr float REFRESH_INTERVAL = 0.25f;
    static constexpr int MIN_GROWTH_ACTIVE_PACK_AND_EGG = 200;
    static constexpr int MIN_GROWTH_FREE_PLATINUM_EGG = 200;
    static constexpr int MIN_GROWTH_BUYABLE_WITH_ADS_DIAMOND_EGG = 300;

    static Engine::Event<>& OnClickUpgradeBtnEvent();

    void Init();
    void Show();
    void Hide();
    /// Also hides again each button that the tutorial has not yet reached.
    void Refresh();
    void Refresh_AbilityBtn();
    void Show_AbilityBtn();
    void Show_ShopBtn();

    /// Growth is the level times 100 plus the whole percent of its experience.
    static bool CheckGrowth(int minValue);
    static void RefreshShopConfigs();

    /// While true, a hand points at the upgrade button.
    void Onboarding_SetIsOnboarding(bool isOnboarding);
    void Onbording_ShowAbilityForced();

    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine Co_Refresh();
    void ShowShopNews();

    Engine::Ref<Engine::SceneObject> _onboardingHand;
    Engine::Ref<Engine::SceneObject> _shopGuideHand;
    Engine::Ref<KeyA_HUD> _keyA_HUD;
    bool _isOnboarding = false;
    Engine::RoutineHandle _coRefresh;

    ENGINE_COMPONENT(BottomUIView, BottomUIView_Base, _onboardingHand, _shopGuideHand, _keyA_HUD)
};

}  // namespace Tarnwick
