/*
 * Declares the panel that shows one ally in detail and turns its buttons into callbacks. The
 * canvas hands those over through Init, then calls Refresh with an ally before it plays the Show
 * clip, so that the panel is filled before it appears. AnimatedView drives the clips and calls
 * OnEnterAnimate as one begins. The preview actions are how this panel reaches the model on the
 * stage, which it does not hold itself.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "progression/allies/views/ally_screen_actions.h"
#include "progression/allies/views/animate_view.h"
#include "progression/sprite_set.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

namespace Legacy {
class ProgressView;
}

class AllyEquipButton;
class AllyUpgradeButton;
class StatView;

class AllyDetailView_Base : public AnimatedView {
protected:
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::Image> IMG_ThumbnailBG;
    Engine::Ref<Engine::Image> IMG_Thumbnail;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_Close;
    Engine::Ref<Engine::Label> TMP_Name;
    Engine::Ref<Engine::Label> TMP_Rarity;
    Engine::Ref<Engine::Label> TMP_Level;
    Engine::Ref<Engine::Label> TMP_IsMaxExp;
    Engine::Ref<Engine::Label> TMP_AllyDesc;
    Engine::Ref<Engine::Label> TMP_SkillDesc;

    ENGINE_COMPONENT(AllyDetailView_Base, AnimatedView, BTN_Close, IMG_ThumbnailBG, IMG_Thumbnail, RTF_Onboarding_Close,
                     TMP_Name, TMP_Rarity, TMP_Level, TMP_IsMaxExp, TMP_AllyDesc, TMP_SkillDesc)
};

/// The panel of one ally: its model, figures and skills, and the buttons that equip it and level it up.
class AllyDetailView : public AllyDetailView_Base {
public:
    /// The colour that a rarity's name is written in.
    struct RarityColorInfo {
        EAllyRarityType RarityType = EAllyRarityType::Unknown;
        Engine::Color Color;

        ENGINE_FIELDS(RarityColorInfo, RarityType, Color)
    };

    void Init(std::function<void()> evtPressClose, AllyPress evtPressEquip, AllyPress evtPressUpgrade,
              AllyPreviewActions preview);
    // The canvas calls this again after a level-up, while the panel is still open, so no Show clip
    // need follow it.
    void Refresh(const IAllyInst& ally);

    OnboardingInfo Onboarding_EquipButton() const;
    OnboardingInfo Onboarding_UpgradeButton() const;
    OnboardingInfo Onboarding_CloseButton() const;

    // Runs before the clip starts to play, for Hide as well as Show, which is why the clip is
    // passed in.
    void OnEnterAnimate(EAnimationType clip) override;
    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float ROAR_DELAY = 0.4f;

    void RefreshExp(const IAllyInst& ally);
    Engine::Routine Co_Roar();

    Engine::Ref<Legacy::ProgressView> _expProgressView;
    Engine::Ref<StatView> _statView;
    Engine::Ref<AllyEquipButton> _equipBtn;
    Engine::Ref<AllyUpgradeButton> _upgradeBtn;
    std::vector<BGInfo> _bgList;
    std::vector<RarityColorInfo> _rarityColors;  ///< An unlisted rarity leaves the colour as it was.

    SpriteSet<EAllyRarityType> _bgSet;
    std::function<void()> _evtPressClose;
    AllyPreviewActions _preview;
    // Kept apart from the handle that AnimatedView holds for its clip, so a roar and a clip can
    // run side by side.
    Engine::RoutineHandle _coRoar;

    ENGINE_COMPONENT(AllyDetailView, AllyDetailView_Base, _expProgressView, _statView, _equipBtn, _upgradeBtn, _bgList,
                     _rarityColors)
};

}  // namespace Tarnwick
