/*
 * Fills the detail panel with one ally's pictures, texts, stats and experience, and hands the ally
 * on to the two action buttons and the model preview. `Init` supplies the callbacks and the
 * backgrounds and has to run before the first `Refresh`. Showing the panel also starts a delayed
 * roar of the previewed model.
 */
#include "progression/allies/views/ally_detail_view.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/ally_buttons.h"
#include "progression/allies/views/stat_view.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyDetailView_Base)
ENGINE_REGISTER(AllyDetailView)

void AllyDetailView::Init(std::function<void()> evtPressClose, AllyPress evtPressEquip, AllyPress evtPressUpgrade,
                          AllyPreviewActions preview) {
    _evtPressClose = std::move(evtPressClose);
    _equipBtn->Init(std::move(evtPressEquip));
    _upgradeBtn->Init(std::move(evtPressUpgrade));
    _preview = std::move(preview);
    _bgSet = MakeBackgroundSet(_bgList, "AllyDetailView");
}

void AllyDetailView::Refresh(const IAllyInst& ally) {
    // A rarity without a background in the list keeps the picture that was there before. The text
    // colour below follows the same rule.
    if (const auto background = _bgSet.Find(ally.RarityType())) IMG_ThumbnailBG->SetSprite(background);
    IMG_Thumbnail->SetSprite(ally.Thumbnail());
    // The thumbnail may be null, and then the image is switched off. It is set both ways because
    // the panel is reused for other allies.
    IMG_Thumbnail->SetEnabled(ally.Thumbnail() != nullptr);
    TMP_Name->SetText(ally.Name());
    TMP_Rarity->SetText(Engine::EnumName(ally.RarityType()));
    const auto color = std::ranges::find(_rarityColors, ally.RarityType(), &RarityColorInfo::RarityType);
    if (color != _rarityColors.end()) TMP_Rarity->SetColor(color->Color);
    TMP_Level->SetText(Engine::Text::Format("Lv.{0}", ally.Level()));
    _statView->SetStat(ally.AtkDmg());
    _statView->SetAddedStat(ally.AddedAtkDmg());
    RefreshExp(ally);
    TMP_AllyDesc->SetText(ally.AllyDesc());
    TMP_SkillDesc->SetText(Engine::Text::Trim(ally.SkillDesc()));
    _equipBtn->Refresh(ally, ally.IsEquippable());
    _upgradeBtn->Refresh(ally);
    // The model has to be the current ally's by the time the roar plays, which goes to whatever
    // the preview holds.
    _preview.changeModel(ally);
}

void AllyDetailView::RefreshExp(const IAllyInst& ally) {
    // An ally that can be upgraded or is at its last level gets a full bar without numbers. Only
    // the first of the two also shows `TMP_IsMaxExp`.
    const bool isFull = ally.IsUpgradable() || ally.IsMaxLevel();
    // The lower bound of 1 keeps a requirement of 0 from dividing by zero. With 30 of 120 the
    // share is 0.25, and 150 of 120 would be clamped to 1.
    const float share = static_cast<float>(ally.Exp()) / static_cast<float>(std::max(ally.NeedUpgradeExp(), 1));
    TMP_IsMaxExp->GetObject().SetActive(ally.IsUpgradable());
    _expProgressView->SetProgress(isFull ? 1.0f : Engine::Math::Clamp01(share));
    _expProgressView->SetText(isFull ? "" : Engine::Text::Format("{0}/{1}", ally.Exp(), ally.NeedUpgradeExp()));
}

OnboardingInfo AllyDetailView::Onboarding_EquipButton() const {
    return _equipBtn->Onboarding_GetInfo();
}

OnboardingInfo AllyDetailView::Onboarding_UpgradeButton() const {
    return _upgradeBtn->Onboarding_GetInfo();
}

OnboardingInfo AllyDetailView::Onboarding_CloseButton() const {
    return {RTF_Onboarding_Close, BTN_Close->OnClick};
}

void AllyDetailView::OnEnterAnimate(EAnimationType clip) {
    // Swapping through `_coRoar` lets a new show replace a roar that is still waiting, so that
    // quick reopening does not pile them up.
    if (clip == EAnimationType::Show) Quillane::BehaviourExtensions::SwapCoroutine(*this, _coRoar, Co_Roar());
}

void AllyDetailView::OnButtonEvent(Engine::Button& button) {
    if (BTN_Close == &button) _evtPressClose();
}

Engine::Routine AllyDetailView::Co_Roar() {
    // The wait comes first, so the roar starts `ROAR_DELAY` seconds after the show animation was
    // entered.
    co_await Engine::Seconds(ROAR_DELAY);
    _preview.animateModel(PreviewAllyModel::EAnimationType::Roar);
}

}  // namespace Tarnwick
