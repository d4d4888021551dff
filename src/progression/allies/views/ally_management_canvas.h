/*
 * Declares the canvas that joins four views, the team strip, the collection, the detail panel and
 * the level-up panel, to the actions of the ally screen. Init wires them together, Refresh
 * redraws, and the private press handlers receive what the views report. The canvas changes no
 * ally or slot itself: it reads the selection and asks through _actions.
 */
#pragma once

#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_slot_inst.h"
#include "progression/allies/views/ally_screen_actions.h"
#include "progression/allies/views/animate_view.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class Button;
class Canvas;
}  // namespace Engine

namespace Tarnwick {

class AllyCollectionView;
class AllyDetailView;
class AllyLevelUpView;
class AllyTeamView;
class IAllySelectionInst;

class AllyManagementCanvas_Base : public AnimatedView {
protected:
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::SceneObject> GO_HUDGroup;
    Engine::Ref<Engine::RectTransform> RTF_Onboarding_Close;

    ENGINE_COMPONENT(AllyManagementCanvas_Base, AnimatedView, BTN_Close, GO_HUDGroup, RTF_Onboarding_Close)
};

/// The flat half of the ally screen. It turns the presses on its four views into requests to the manager.
class AllyManagementCanvas : public AllyManagementCanvas_Base {
public:
    /// It goes on reading the three, which must outlive it.
    void Init(const AllySlots& slots, const AllyDict& allySet, const IAllySelectionInst& selection,
              AllyScreenActions actions, const AllyPreviewActions& preview);
    // Redraws the team and the collection; the two panels are refreshed by the press handlers
    // instead.
    void Refresh();
    // Does nothing without a _canvas, which, unlike the four views, may be left unset.
    void SetEnableCanvase(bool isEnabled);

    const AllyTeamView& TeamView() const { return *_teamView; }
    const AllyCollectionView& CollectionView() const { return *_collectionView; }
    const AllyDetailView& DetailView() const { return *_detailView; }
    const AllyLevelUpView& LevelUpView() const { return *_levelUpView; }
    OnboardingInfo Onboarding_CloseButton() const;

    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnPressSlot(const IAllySlotInst* slot, const IAllyInst* ally);
    void OnPressCollectionCard(const IAllyInst* ally);
    void OnPressDetailClose();
    void OnPressEquip(const IAllyInst* ally);
    void OnPressUpgrade(const IAllyInst* ally);
    // The ally is the one last given to the level-up view's Refresh.
    void OnPressLevelUpContinue(const IAllyInst* ally);
    void ShowDetail(const IAllyInst* ally);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<AllyTeamView> _teamView;
    Engine::Ref<AllyCollectionView> _collectionView;
    Engine::Ref<AllyDetailView> _detailView;
    Engine::Ref<AllyLevelUpView> _levelUpView;

    // Null until Init, which also hands out the callbacks that lead to its use.
    const IAllySelectionInst* _selection = nullptr;
    AllyScreenActions _actions;

    ENGINE_COMPONENT(AllyManagementCanvas, AllyManagementCanvas_Base, _canvas, _teamView, _collectionView, _detailView,
                     _levelUpView)
};

}  // namespace Tarnwick
