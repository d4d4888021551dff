/*
 * Draws one talent's card and plays its purchase flip. Init binds a talent and sets the still
 * picture; Refresh then re-reads the talent's state, so callers run it after anything that may
 * change that state. A tap only goes to the screen's callback, and the flip is a decoration played
 * once the talent already counts as open.
 */
#include "progression/talents/views/talent_card_view.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/timed_steps.h"
#include "progression/talents/views/talent_gauges.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

ENGINE_REGISTER(TalentCardView_Base)
ENGINE_REGISTER(TalentCardView)

void TalentCardView::AnimatePuchased(std::function<void()> done) {
    if (!IsOpen()) return;
    AudioHelper::PlaySFX(AudioName::Heal_3);
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coAnimate, Co_AnimatePuchased(std::move(done)));
}

float TalentCardView::CardHegiht() const {
    return GetRectTransform().Size().y;
}

float TalentCardView::GaugeHeight() const {
    return _gauge->Hegiht();
}

void TalentCardView::Init(Engine::Vector2 pos, float gaugeSizeY, const ITalentInst& inst, ClickAction onClickButton) {
    _inst = &inst;
    _onClickButton = std::move(onClickButton);
    GetRectTransform().SetAnchoredPosition(pos);
    _gauge->Init(gaugeSizeY);

    IMG_Icon->SetSprite(inst.Icon());
    const bool isPercent = inst.UnitType() == ETalentUnit::Percent;
    // A percentage loses its sign, so -5 reads as +5%.
    TMP_Value->SetText(isPercent ? Engine::Text::Format("+{0}%", std::abs(inst.Value()))
                                 : Engine::Text::Format("+{0}", inst.Value()));
    SetProgress(inst.IsOpen() ? 1.0f : 0.0f, true);
}

void TalentCardView::Refresh() {
    // Three states follow. Open shows BTN_Buy alone, ready adds the BTN_Dimd cover, and locked
    // shows BTN_Lock with the cover. Icon and value move to whichever button is active, since they
    // would vanish with the inactive one.
    const bool isReady = !IsOpen() && _inst->IsAccessible();
    const bool isLocked = !IsOpen() && !isReady;
    BTN_Buy->GetObject().SetActive(!isLocked);
    BTN_Lock->GetObject().SetActive(isLocked);
    BTN_Dimd->GetObject().SetActive(!IsOpen());
    GO_Arrow->SetActive(isReady && _inst->IsCostable());

    Engine::Transform& face = (isLocked ? BTN_Lock : BTN_Buy)->GetTransform();
    IMG_Icon->GetTransform().SetParent(&face, false);
    TMP_Value->GetTransform().SetParent(&face, false);
    if (isReady && _onReady) _onReady(*this);
}

void TalentCardView::SetProgress(float progress, bool immdiately) {
    Refresh();
    _gauge->SetProgress(progress, immdiately);
}

void TalentCardView::OnButtonEvent(Engine::Button&) {
    if (!_inst) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    _onClickButton(*this);
}

void TalentCardView::OnDisable() {
    // Acts only on a flip cut short: without it the card would come back turned, scaled or still
    // covered.
    if (!std::exchange(_isFlipping, false)) return;
    _coAnimate.Stop();
    BTN_Dimd->GetObject().SetActive(false);
    SetPose({});
}

Engine::Routine TalentCardView::Co_AnimatePuchased(std::function<void()> done) {
    constexpr Pose EDGE_ON{.turn = FLIP_ROT_Y, .scale = MID_SCALE_FACTOR_1};
    constexpr Pose SHINING{.scale = MID_SCALE_FACTOR_2, .shine = MID_COLOR_A};

    _isFlipping = true;
    Refresh();
    // Refresh has just taken the cover off an open card, so it is put back for the first half of
    // the flip and removed at 78 degrees, where the card is nearly edge-on and the change hardly
    // shows.
    BTN_Dimd->GetObject().SetActive(true);
    co_await Co_Pose(FLIP_TIME / 2, {}, EDGE_ON);
    BTN_Dimd->GetObject().SetActive(false);
    co_await Co_Pose(FLIP_TIME / 2, EDGE_ON, SHINING);
    co_await Co_Pose(RETURN_BASE_TIME, SHINING, {});
    _isFlipping = false;
    if (done) done();
}

Engine::Routine TalentCardView::Co_Pose(float seconds, Pose from, Pose to) {
    using Engine::Math::Lerp;
    // Captures by value because Co_Pose returns before the routine has finished, and its
    // parameters are gone by then.
    return Quillane::Co_Over(seconds, [=, this](float t) {
        SetPose({Lerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t), Lerp(from.shine, to.shine, t)});
    });
}

void TalentCardView::SetPose(Pose pose) {
    RTF_Content->SetLocalEulerAngles({0.0f, pose.turn, 0.0f});
    RTF_Content->SetLocalScale(Engine::Vector3(pose.scale));
    IMG_Shine->SetAlpha(pose.shine);
}

}  // namespace Tarnwick
