/*
 * Fills and drives the card of one buff. Init writes the texts and pictures of two faces, one for
 * a running buff and one for an idle one, and Refresh then only switches between them. The
 * remaining time is written separately, and a tap hands the buff's id to the free or the video
 * handler.
 */
#include "rewards/buffs/views/rv_buff_detail_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/buffs/views/buff_tutorial.h"
#include "rewards/clock_text.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(RVBuffDetailView_Base)
ENGINE_REGISTER(RVBuffDetailView)

ERewardBuffType RVBuffDetailView::BuffType() const {
    return _buff ? _buff->BuffType() : ERewardBuffType::Unknown;
}

void RVBuffDetailView::Init(const RVBuffInst& inst, BuffHandler onGetFree, BuffHandler onPlayRV) {
    // Set before anything else, because the face filling, the free check and Refresh all read it.
    _buff = &inst.RewardBuff();
    _onGetFree = std::move(onGetFree);
    _onPlayRV = std::move(onPlayRV);

    // Both faces get the same texts and differ only in the picture, whose path takes the buff type
    // at {0}.
    const auto fillFace = [this](const char* picturePath, Image& picture, Label& type, Label& percent,
                                 Label& duration) {
        picture.SetSprite(Resources::Load<Sprite>(Text::Format(picturePath, BuffType())));
        type.SetText(_buff->BuffName());
        // The rate is a fraction: 0.25 gives "+25%". Rounding keeps a product just below a whole
        // number from losing one percent.
        percent.SetText(Text::Format("+{0}%", Math::RoundToInt(_buff->RateValue() * 100.0f)));
        duration.SetText(ToDurationText(_buff->DurationSec()));
    };
    fillFace("RVBuff/{0}_PopUp_ICN_Activated", *IMG_Buff_Activated, *TMP_Type_Activated, *TMP_Percent_Activated,
             *TMP_Duration_Activated);
    fillFace("RVBuff/{0}_PopUp_ICN_Deactivated", *IMG_Buff_Deactivated, *TMP_Type_Deactivated, *TMP_Percent_Deactivated,
             *TMP_Duration_Deactivated);
    TMP_Buff_Name->SetText(inst.BuffName());
    // Decided once here; afterwards only a tap on the free button changes it.
    ShowFreeButton(BuffType() == ERewardBuffType::AttackDamage && BuffTutorial::IsDue());
    Refresh();
}

void RVBuffDetailView::Refresh() {
    if (!_buff) return;
    RTF_Buff_Activated->GetObject().SetActive(_buff->IsActivated());
    RTF_Buff_Deactivated->GetObject().SetActive(!_buff->IsActivated());
}

void RVBuffDetailView::RefreshTime() {
    // An idle buff leaves the last text in place, on a label that is not cleared.
    if (_buff && _buff->IsActivated()) TMP_Time->SetText(ToClockText(_buff->EndTime() - BuffPlayTime()));
}

void RVBuffDetailView::StartOnboarding() {
    BuffTutorial::PointAt(*RTF_Onboarding_GetFree, *BTN_GetFree);
}

void RVBuffDetailView::OnButtonEvent(Button& button) {
    if (!_buff) return;
    if (&button == BTN_Get) {
        AudioHelper::PlaySFX(AudioName::Button_Click);
        _onPlayRV(_buff->BuffId());
    } else if (&button == BTN_GetFree) {
        // The paid button takes over before the handler runs, so the free offer is already gone
        // when the buff is granted.
        ShowFreeButton(false);
        AudioHelper::PlaySFX(AudioName::Heal_3);
        _onGetFree(_buff->BuffId());
    }
}

void RVBuffDetailView::ShowFreeButton(bool isFree) {
    BTN_GetFree->GetObject().SetActive(isFree);
    BTN_Get->GetObject().SetActive(!isFree);
}

}  // namespace Tarnwick
