/*
 * Draws one quest as a row and hands it in. `Init` fills the row from the quest, and
 * `RefreshProgression` then receives each new progress and animates it. Once the goal is met,
 * `ShowCompleted` swaps the goal for the reward and enables the button, whose tap runs `Co_HandIn`
 * and ends in `QuestInst::Complete`.
 */
#include "rewards/quests/views/quest_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/quests/quest_inst.h"
#include "rewards/quests/views/quest_ui_helper.h"
#include "session/audio/audio_helper.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(QuestPanel_Base)
ENGINE_REGISTER(QuestPanel)

void QuestPanel::Init(Asset<Sprite> completedSprite, QuestInst& quest) {
    _quest = &quest;
    _completedSprite = std::move(completedSprite);
    _targetCount = quest.CompletionFulfillmentCount();
    BTN_Complete->SetEnabled(false);
    _animator->SetEnabled(false);

    // Without a thumbnail the image keeps the sprite it already has; the same goes for the reward
    // below.
    if (const auto thumbnail = QuestUIHelper::GetThumbnail(quest.CompletionType(), quest.CompletionParam())) {
        IMG_Thumbnail->SetSprite(thumbnail);
    }
    IMG_BgThumnail->SetColor(_thumbnailBgColor);
    if (const auto reward = QuestUIHelper::GetRewardThumbnail(quest.RewardType(), quest.RewardParam())) {
        IMG_Reward->SetSprite(reward);
    }
    IMG_Reward->GetObject().SetActive(false);

    // Other rewards, such as a stone, show no amount.
    const bool isCounted = quest.RewardType() == ERewardType::Currency || quest.RewardType() == ERewardType::Key;
    TMP_RewardCount->SetText(isCounted ? Text::Format("{0}", quest.RewardValue()) : "");
    TMP_RewardCount->GetObject().SetActive(isCounted);

    TMP_Instruction->SetText(quest.Description());
    ShowGauge(quest.CompletionProgressionCount());
    ShowCount(quest.CompletionProgressionCount());
}

void QuestPanel::RefreshProgression(int progress) {
    if (_isCompleted) return;
    // Decided at once, though the row changes only at the end of `Co_Progress`. Later events are
    // ignored from here on, so they cannot restart the display.
    _isCompleted = progress >= _targetCount;
    if (progress > 0) {
        GetObject().SetActive(true);
        StartRoutine(Co_Progress(progress));
    } else {
        ShowGauge(0);
        ShowCount(0);
    }
}

void QuestPanel::OnButtonEvent(Button& button) {
    if (&button != BTN_Complete) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    StartRoutine(Co_HandIn());
}

// The gauge moves at once, the number follows after 0.15 s and the completed look after 0.25 s.
// The flag is read after the waits, so an earlier routine may show completion first;
// `ShowCompleted` can be repeated without harm.
Routine QuestPanel::Co_Progress(int progress) {
    ShowGauge(progress);
    co_await Seconds(CO_PROGRESS_TIME);
    ShowCount(progress);
    co_await Seconds(SETTLE_TIME);
    if (_isCompleted) ShowCompleted();
}

Routine QuestPanel::Co_HandIn() {
    co_await Co_Scale(1.0f, Bounce_SCALE_RATE);
    co_await Co_Scale(Bounce_SCALE_RATE, 1.0f);
    co_await Seconds(SETTLE_TIME);
    // Must stay last: completing the quest makes `QuestManager` remove this row and destroy its
    // object.
    _quest->Complete();
}

Routine QuestPanel::Co_Scale(float from, float to) {
    for (float elapsed = 0.0f; elapsed < CO_Bounce_TIME; elapsed += Time::Delta()) {
        GetTransform().SetLocalScale(Math::ONE * Math::Lerp(from, to, elapsed / CO_Bounce_TIME));
        co_await NextFrame();
    }
    // The loop stops short of the target, so the exact scale is set here.
    GetTransform().SetLocalScale(Math::ONE * to);
}

void QuestPanel::ShowGauge(int progress) {
    // Divided as floats, because 3 of 5 would be 0 in integers. The goal must not be 0.
    _progressView->SetProgress(static_cast<float>(progress) / static_cast<float>(_targetCount));
}

void QuestPanel::ShowCount(int progress) {
    _progressView->SetText(Text::Format("{0}/{1}", progress, _targetCount));
}

// There is no way back from this look; a row serves one quest and is then destroyed.
void QuestPanel::ShowCompleted() {
    IMG_BG->SetSprite(_completedSprite);
    IMG_BG->SetColor(Color::White().WithAlpha(_completedBgAlpha));
    IMG_BgThumnail->SetColor(Color::Black().WithAlpha(_completedThumbnailAlpha));

    TMP_Instruction->GetObject().SetActive(false);
    IMG_Thumbnail->GetObject().SetActive(false);
    _progressView->GetObject().SetActive(false);

    IMG_Reward->GetObject().SetActive(true);
    GO_Check->SetActive(true);
    GO_CompleteEffect->SetActive(true);
    GO_CompleteText->SetActive(true);
    BTN_Complete->SetEnabled(true);
    _animator->SetEnabled(true);
}

}  // namespace Tarnwick
