#pragma once

#include "progression/allies/views/ally_screen_actions.h"
#include "progression/allies/views/animate_view.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Tarnwick {

class StatView;

class AllyLevelUpView_Base : public AnimatedView {
protected:
    Engine::Ref<Engine::Button> BTN_TapToContinue;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_TapToContinue;
    Engine::Ref<Engine::Label> TMP_AllyName;
    Engine::Ref<Engine::Label> TMP_Level;

    ENGINE_COMPONENT(AllyLevelUpView_Base, AnimatedView, BTN_TapToContinue, RTF_Onboarding_TapToContinue, TMP_AllyName,
                     TMP_Level)
};

/// Celebrates an ally's new level. Its "Show" clip directs it, and lets the player go on only at its end.
class AllyLevelUpView : public AllyLevelUpView_Base {
public:
    void Init(AllyPress evtPressContinue, AllyPreviewActions preview);
    /// For an ally that has just levelled up: the readout starts at its former damage.
    void Refresh(const IAllyInst& ally);

    OnboardingInfo Onboarding_TapToContinue() const;
    bool Onboarding_IsPlayLevelUpCinematic() const;

    void OnEnterAnimate(EAnimationType clip) override;
    void OnButtonEvent(Engine::Button& button) override;

private:
    static constexpr float ROAR_DELAY = 2.0f;
    static constexpr float SCRATCH_VOLUME = 0.5f;

    // The clip calls these two.
    void PlayScratchingSFX();
    void ChangeStatView();
    Engine::Routine Co_Roar();

    Engine::Ref<Engine::CanvasGroup> CVG_Group;
    Engine::Ref<StatView> _statView;
    AllyPress _evtPressContinue;
    AllyPreviewActions _preview;
    const IAllyInst* _ally = nullptr;
    Engine::RoutineHandle _coRoar;

    ENGINE_COMPONENT(AllyLevelUpView, AllyLevelUpView_Base, CVG_Group, _statView, PlayScratchingSFX, ChangeStatView)
};

}  // namespace Tarnwick
