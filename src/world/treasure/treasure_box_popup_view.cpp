/*
 * Shows the base and extra rewards of a box side by side and reports which the player takes.
 * `ShowPopup` checks its data before it changes anything, then the cards are filled and a
 * coroutine reveals the popup after a delay. A button passes the choice to the stored callback and
 * closes the view. `ClosePopup` can also be called from outside, and then no choice is reported.
 */
#include "world/treasure/treasure_box_popup_view.h"

#include "data/records/treasure_box_records.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session/audio/audio_helper.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr std::string_view TITLE_LEVELUP_BOX = "LEVEL UP REWARD!";
constexpr std::string_view TITLE_FIELD_BOX = "TREASURE DISCOVERED!";
constexpr std::string_view TITLE_BOSS_BOX = "TREASURE DISCOVERED!";
// Marks an extra reward with no base reward to compare it with, whose card shows no badge.
constexpr int NO_BASE_REWARD = -1;

/// Empty for a box that has no popup.
std::string_view TitleOf(EConditionType condition) {
    switch (condition) {
        case EConditionType::LevelUp: return TITLE_LEVELUP_BOX;
        case EConditionType::Field: return TITLE_FIELD_BOX;
        case EConditionType::BossKill: return TITLE_BOSS_BOX;
        // Hidden boxes end up here, and the empty title makes `ShowPopup` refuse them.
        default: return {};
    }
}

}  // namespace

ENGINE_REGISTER(TreasureBoxPopupView_Base)
ENGINE_REGISTER(TreasureBoxPopupView)

bool TreasureBoxPopupView::ShowPopup(EConditionType condition, const TreasureBoxData& boxData,
                                     const std::string& thumbnail_path, std::function<void()> onActivatedAction,
                                     DoneCallback doneCallBack) {
    const RewardList* baseRewards = TreasureBoxRewardData::TryGetRewardList(boxData.base_reward_group);
    const RewardList* exRewards = TreasureBoxRewardData::TryGetRewardList(boxData.ex_reward_group);
    const std::string_view title = TitleOf(condition);
    // On false the view is unchanged and neither callback will be called, so the caller has to pay
    // the box itself.
    if (!baseRewards || !exRewards || title.empty()) return false;
    Refresh(*baseRewards, *exRewards, thumbnail_path, title, std::move(onActivatedAction), std::move(doneCallBack));
    return true;
}

// The type of card selects the `SetRewardCardData` overload. With 3 cards and 2 rewards the third
// card is hidden; with 4 rewards the fourth is not shown.
template <class Card>
void TreasureBoxPopupView::FillCards(const std::vector<Card>& cards, const RewardList& rewards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i < rewards.size()) {
            SetRewardCardData(*rewards[i], cards[i]);
        } else {
            cards[i].GO_Self->SetActive(false);
        }
    }
}

void TreasureBoxPopupView::Refresh(const RewardList& baseRewardList, const RewardList& exRewardList,
                                   const std::string& thumbnail_path, std::string_view titleText,
                                   std::function<void()> onActivatedAction, DoneCallback doneCallBack) {
    _doneCallBack = std::move(doneCallBack);
    IMG_BoxThumbnail->SetSprite(Resources::Load<Sprite>(thumbnail_path));
    TMP_Title->SetText(std::string(titleText));
    FillCards(LIST_CLS_RewardCard, baseRewardList);
    FillCards(LIST_CLS_ExRewardCard, exRewardList);
    StartRoutine(Co_ShowAnim(SHOW_PLAY_TIME, std::move(onActivatedAction)));
}

void TreasureBoxPopupView::SetRewardCardData(const TreasureBoxRewardData& rewardData, const RewardCard& rewardCard) {
    // The cards are used again for every box, so a badge from the last one has to go. The overload
    // for extra cards switches it back on where it applies.
    rewardCard.GO_Badge->SetActive(false);
    rewardCard.GO_Self->SetActive(true);
    rewardCard.IMG_icon->SetSprite(Resources::Load<Sprite>(rewardData.thumbnail_path));
    rewardCard.IMG_BG->SetSprite(Resources::Load<Sprite>(rewardData.card_bg_path));
    rewardCard.TMP_amount->SetText(IntExtension::ToStringWithUnit(rewardData.reward_value));
}

void TreasureBoxPopupView::SetRewardCardData(const TreasureBoxRewardData& rewardData, const ExRewardCard& rewardCard) {
    // The cast selects the overload for plain cards. Without it this method would call itself
    // without end.
    SetRewardCardData(rewardData, static_cast<const RewardCard&>(rewardCard));
    if (rewardData.base_reward_id == NO_BASE_REWARD) return;
    const TreasureBoxRewardData* base = TreasureBoxRewardData::GetRewardData(rewardData.base_reward_id);
    if (!base) return;
    const std::string difference = GetText_AmountDifference(base->reward_value, rewardData.reward_value);
    rewardCard.GO_Badge->SetActive(true);
    rewardCard.TMP_BonusMultiple->SetText(difference);
    TMP_Claim->SetText("CLAIM " + difference);
}

// From 100 to 300 gives "x3", from 100 to 250 gives "+150", and from 0 to 50 gives "+50", since a
// base of 0 can't be divided by. The 64-bit values keep the subtraction from overflowing.
std::string TreasureBoxPopupView::GetText_AmountDifference(int baseRewardAmount, int exRewardAmount) {
    const std::int64_t base = baseRewardAmount;
    const std::int64_t ex = exRewardAmount;
    if (ex == 0) return "x0";
    if (base != 0 && ex % base == 0) return Text::Format("x{0}", ex / base);
    return Text::Format("+{0}", ex - base);
}

Routine TreasureBoxPopupView::Co_ShowAnim(float targetTime, std::function<void()> onActivated) {
    GO_Root->SetActive(false);
    co_await Seconds(OPEN_POPUP_DELAY);
    GO_Root->SetActive(true);
    // Called when the popup becomes visible and not when it is requested, so the joystick still
    // works during the delay.
    if (onActivated) onActivated();
    for (float elapsed = 0; elapsed < targetTime; elapsed += Time::Delta()) {
        const float t = elapsed / targetTime;
        CVG_Bg->SetAlpha(Math::Lerp(SHOW_START_ALPHA_VALUE, 1.0f, t));
        _rtfPopup->SetLocalScale(Vector3(_animCurve.Evaluate(t)));
        co_await NextFrame();
    }
    // The last step of the loop stays short of 1, so the final values are set here. They also
    // apply when `targetTime` is 0.
    CVG_Bg->SetAlpha(1);
    _rtfPopup->SetLocalScale(Math::ONE);
}

void TreasureBoxPopupView::OnButtonEvent(Button& button) {
    if (&button != BTN_PlayRv && &button != BTN_SkipRv) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    // The callback is taken out before it is called, so a second press finds none and can't pay
    // the box twice.
    if (const DoneCallback done = std::exchange(_doneCallBack, nullptr)) done(&button == BTN_PlayRv);
    ClosePopup();
}

void TreasureBoxPopupView::ClosePopup() {
    GO_Root->SetActive(false);
    GetObject().SetActive(false);
}

}  // namespace Tarnwick
