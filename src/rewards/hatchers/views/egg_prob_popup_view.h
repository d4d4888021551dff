#pragma once

#include <functional>
#include <map>

#include "data/kinds/ally_rarity_type.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class PopupMotion;

/// The widgets of `ProbColumnView`.
class ProbColumnView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Label> TMP_Grade;
    Engine::Ref<Engine::Label> TMP_Prob;

    ENGINE_COMPONENT(ProbColumnView_Base, Quillane::UIBase, IMG_Icon, TMP_Grade, TMP_Prob)
};

/// The chance of one rarity.
class ProbColumnView : public ProbColumnView_Base {
public:
    void Init(EAllyRarityType rarity, int percent);
    void SetProb(int percent);

    ENGINE_COMPONENT(ProbColumnView, ProbColumnView_Base)
};

/// The widgets of `EggProbPopupView`.
class EggProbPopupView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::CanvasGroup> CVG_Dimd;
    Engine::Ref<Engine::CanvasGroup> CVG_Content;
    Engine::Ref<Engine::Image> IMG_Glow;
    Engine::Ref<Engine::Image> IMG_Egg;
    Engine::Ref<Engine::Image> IMG_InnerFrame;
    Engine::Ref<Engine::Image> IMG_TimerICN;
    Engine::Ref<Engine::RectTransform> RTF_Panel;
    Engine::Ref<Engine::Label> TMP_Egg;
    Engine::Ref<Engine::Label> TMP_Timer;

    ENGINE_COMPONENT(EggProbPopupView_Base, Quillane::UIBase, BTN_Close, CVG_Dimd, CVG_Content, IMG_Glow, IMG_Egg,
                     IMG_InnerFrame, IMG_TimerICN, RTF_Panel, TMP_Egg, TMP_Timer)
};

/// The chance of each rarity in an egg, and the time until it hatches.
class EggProbPopupView : public EggProbPopupView_Base {
public:
    void Init();
    /// Stays closed for an egg without odds.
    void Show(int eggId, std::function<float()> remainingTime);
    void Hide();
    void AddProbColumnView(EAllyRarityType rarity, int percent);
    void OnButtonEvent(Engine::Button& button) override;

private:
    /// The bundle that holds an egg's first ally.
    static constexpr int SHOWN_BUNDLE = 1;

    void LateUpdate() override;
    bool TryShowOdds(int eggId);

    Engine::Ref<PopupMotion> _motion;

    std::map<EAllyRarityType, Engine::Ref<ProbColumnView>> _columns;
    std::function<float()> _remainingTime;

    ENGINE_COMPONENT(EggProbPopupView, EggProbPopupView_Base, _motion)
};

}  // namespace Tarnwick
