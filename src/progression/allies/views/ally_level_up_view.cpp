/*
 * Plays the celebration of a level-up as a small before-and-after. Refresh loads the new level
 * with the former damage, the Show clip calls back to play the scratching sound and to swap in the
 * new damage, and a delayed roar runs beside it. The continue press hands back the ally that
 * Refresh was given.
 */
#include "progression/allies/views/ally_level_up_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/stat_view.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyLevelUpView_Base)
ENGINE_REGISTER(AllyLevelUpView)

void AllyLevelUpView::Init(AllyPress evtPressContinue, AllyPreviewActions preview) {
    _evtPressContinue = std::move(evtPressContinue);
    _preview = std::move(preview);
}

void AllyLevelUpView::Refresh(const IAllyInst& ally) {
    // Kept for the clip's callback and the continue press, so the ally must outlive them.
    _ally = &ally;
    TMP_Level->SetText(Engine::Text::Format("Lv.{0}", ally.Level()));
    TMP_AllyName->SetText(ally.Name());
    _statView->SetStat(ally.PrevAtkDmg());
    _statView->SetAddedStat(ally.PrevAddedAtkDmg());
    _preview.changeModel(ally);
}

OnboardingInfo AllyLevelUpView::Onboarding_TapToContinue() const {
    return {RTF_Onboarding_TapToContinue, BTN_TapToContinue->OnClick};
}

bool AllyLevelUpView::Onboarding_IsPlayLevelUpCinematic() const {
    // Inferred from the group alone, so a group that is not interactable counts as a running
    // cinematic.
    return !CVG_Group->Interactable();
}

void AllyLevelUpView::OnEnterAnimate(EAnimationType clip) {
    // Swapping drops a roar still waiting from an earlier Show, so the two do not overlap.
    if (clip == EAnimationType::Show) Quillane::BehaviourExtensions::SwapCoroutine(*this, _coRoar, Co_Roar());
}

void AllyLevelUpView::OnButtonEvent(Engine::Button& button) {
    if (BTN_TapToContinue == &button && _ally) _evtPressContinue(_ally);
}

void AllyLevelUpView::PlayScratchingSFX() {
    AudioHelper::PlaySFX(AudioName::Scratch, SCRATCH_VOLUME);
}

void AllyLevelUpView::ChangeStatView() {
    if (!_ally) return Engine::Log::Error("_ally is null");
    _statView->SetStat(_ally->AtkDmg());
}

Engine::Routine AllyLevelUpView::Co_Roar() {
    co_await Engine::Seconds(ROAR_DELAY);
    AudioHelper::PlaySFX(AudioName::Raptor_Born);
    _preview.animateModel(PreviewAllyModel::EAnimationType::Roar);
}

}  // namespace Tarnwick
