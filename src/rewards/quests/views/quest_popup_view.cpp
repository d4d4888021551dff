/*
 * Fills a popup with one quest's goal, reward and progress, and answers its buttons. `Activate`
 * stores the quest together with whether its goal is met, and the button's look and effect both
 * follow that stored answer. `Hide` drops the quest again, so a click that arrives while the popup
 * is fading out hands nothing in.
 */
#include "rewards/quests/views/quest_popup_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/popup_motion.h"
#include "rewards/quests/quest_inst.h"
#include "rewards/quests/views/quest_ui_helper.h"
#include "session/audio/audio_helper.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(QuestPopupView_Base)
ENGINE_REGISTER(QuestPopupView)

void QuestPopupView::Init() {
    _progressView->SetProgress(0.0f);
    GetObject().SetActive(false);
}

void QuestPopupView::Activate(QuestInst& quest) {
    const int progress = quest.CompletionProgressionCount();
    const int target = quest.CompletionFulfillmentCount();
    _quest = &quest;
    // Decided once per `Activate`: progress made while the popup is open changes neither the
    // button nor what a click does. With a target of 5, a progress of 4 gives false, and 5 or 6
    // gives true.
    _isAchieved = progress >= target;

    IMG_ConditionIcon->SetSprite(QuestUIHelper::GetThumbnail(quest.CompletionType(), quest.CompletionParam()));
    IMG_RewardIcon->SetSprite(QuestUIHelper::GetRewardThumbnail(quest.RewardType(), quest.RewardParam()));
    TMP_Title->SetText(QuestUIHelper::GetTitle(quest.CompletionType()));
    TMP_Description->SetText(quest.Description());
    TMP_ConditionCount->SetText(Text::Format("x{0}", target));
    TMP_RewardCount->SetText(Text::Format("x{0}", quest.RewardValue()));
    _progressView->SetText(Text::Format("{0}/{1}", progress, target));
    // The casts keep the fraction: 3 of 5 gives 0.6, where a division of integers would give 0.
    _progressView->SetProgress(static_cast<float>(progress) / static_cast<float>(target));
    TMP_Button->SetText(_isAchieved ? "COMPLETE" : "OK");
    BTN_Complete->GetComponent<Image>()->SetSprite(_isAchieved ? _completeSprite : _okSprite);

    _motion->Show(*CVG_Bg);
}

void QuestPopupView::Hide() {
    _quest = nullptr;
    _motion->Hide(*CVG_Bg);
}

void QuestPopupView::OnButtonEvent(Button& button) {
    // Taken before `Hide` sets `_quest` to null. `Complete` then runs last, so if it leads to
    // another `Activate`, the `Hide` of this click cannot close the new popup.
    const Ref<QuestInst> handedIn = &button == BTN_Complete && _isAchieved ? _quest : nullptr;
    AudioHelper::PlaySFX(handedIn ? AudioName::Heal_3 : AudioName::Button_Click);
    if (&button == BTN_Complete || &button == BTN_Close) Hide();
    if (handedIn) handedIn->Complete();
}

}  // namespace Tarnwick
