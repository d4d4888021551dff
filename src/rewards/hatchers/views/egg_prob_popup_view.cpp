/*
 * Builds a popup with one column per rarity and fills it with the odds of the egg being shown.
 * Init must run before Show, because TryShowOdds only updates columns that already exist in
 * _columns and creates none. Show sets the egg's name and picture, then opens the popup only if
 * the odds were found in the tables. While a time callback is held, LateUpdate rewrites the timer
 * label from it.
 */
#include "rewards/hatchers/views/egg_prob_popup_view.h"

#include "data/kinds/egg_type.h"
#include "data/records/gacha_records.h"
#include "data/statics/data_base.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/resources/object_util.h"
#include "rewards/clock_text.h"
#include "rewards/popup_motion.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(ProbColumnView_Base)
ENGINE_REGISTER(ProbColumnView)
ENGINE_REGISTER(EggProbPopupView_Base)
ENGINE_REGISTER(EggProbPopupView)

void ProbColumnView::Init(EAllyRarityType rarity, int percent) {
    IMG_Icon->SetSprite(Resources::Load<Sprite>(Text::Format("EggHatcher/CardProbIcons/ICN_Card_{0}", rarity)));
    TMP_Grade->SetText(EnumName(rarity));
    SetProb(percent);
}

void ProbColumnView::SetProb(int percent) {
    TMP_Prob->SetText(Text::Format("{0}%", percent));
}

void EggProbPopupView::Init() {
    for (const auto& [name, rarity] : EnumMembers<EAllyRarityType>()) {
        // Columns start at 0% and get their real values on each Show, so the same widgets serve
        // every egg.
        if (rarity != EAllyRarityType::Unknown) AddProbColumnView(rarity, 0);
    }
}

void EggProbPopupView::AddProbColumnView(EAllyRarityType rarity, int percent) {
    auto* column = Quillane::ObjectUtil::LoadAndInstantiate<ProbColumnView>("EggHatcher/ProbColumnView",
                                                                            &IMG_InnerFrame->GetTransform());
    // A rarity whose column could not be created stays out of _columns, so later updates pass over
    // it.
    if (!column) return;
    column->Init(rarity, percent);
    _columns[rarity] = column;
}

void EggProbPopupView::Show(int eggId, std::function<float()> remainingTime) {
    _remainingTime = std::move(remainingTime);
    const auto eggType = EnumFromNumber<EEggType>(eggId);
    // The id has to be a value of EEggType as well as a key of GachaEggData; the enum name picks
    // both title and sprite.
    if (!eggType) return;
    TMP_Egg->SetText(Text::Format("{0} Egg", *eggType));
    IMG_Egg->SetSprite(Resources::Load<Sprite>(Text::Format("EggHatcher/ICN_{0}Egg", *eggType)));
    if (TryShowOdds(eggId)) _motion->Show(*CVG_Content);
}

bool EggProbPopupView::TryShowOdds(int eggId) {
    const auto* egg = Quillane::DataBase::Get<GachaEggData>(eggId);
    if (!egg) {
        Log::Warning(Text::Format("[EggProbPopupView.Init] 알 데이터를 찾을 수 없습니다. eggId: {0}", eggId));
        return false;
    }
    const auto* bundles = GachaRewardData::GetBundleSetWithGroup(egg->gacha_info_group);
    if (!bundles) {
        Log::Warning(
            Text::Format("[EggProbPopupView.Init] 해당 번들 Dictionary를 찾을 수 없습니다. gacha_info_group: {0}",
                         egg->gacha_info_group));
        return false;
    }
    const GachaRewardData::Bundle* bundle = bundles->TryGet(SHOWN_BUNDLE);
    if (!bundle) {
        Log::Warning("[EggProbPopupView.Init] 해당 번들을 찾을 수 없습니다.");
        return false;
    }
    // Reached only once egg, group and bundle are all found, so a failed lookup leaves the former
    // percentages untouched.
    for (const auto& [rarity, column] : _columns) column->SetProb(bundle->GetProbPercentByRarity(rarity));
    return true;
}

void EggProbPopupView::Hide() {
    _motion->Hide(*CVG_Content);
    // Without the callback LateUpdate leaves the label alone, so the last time stays readable
    // while the popup fades.
    _remainingTime = nullptr;
}

void EggProbPopupView::OnButtonEvent(Button& button) {
    if (&button != BTN_Close) return;
    Hide();
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

void EggProbPopupView::LateUpdate() {
    if (_remainingTime) TMP_Timer->SetText(ToClockText(_remainingTime()));
}

}  // namespace Tarnwick
