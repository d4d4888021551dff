/*
 * Runs the panel that offers the currencies of a new level. Show fills the cards and fades the
 * panel in, a press passes the player's choice to the handler given in Init, and the answer either
 * hides the panel or unlocks the buttons for another try. Both fades go through the one handle
 * _coShowHide. Init has to come before the first press, as the handler is called without a check.
 */
#include "progression/level_up/level_up_reward_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/timed_steps.h"
#include "progression/level_up/reward_card.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

namespace {

using namespace Quillane;

constexpr LogClassPrinter LOG("LevelUpRewardView", "13af32");

}  // namespace

ENGINE_REGISTER(LevelUpRewardView_Base)
ENGINE_REGISTER(LevelUpRewardView)

void LevelUpRewardView::Init(ClickHandler onClickButton) {
    _onClickButton = std::move(onClickButton);
    GetObject().SetActive(false);
}

void LevelUpRewardView::Show(const RewardSet& set, int multipleValue, std::function<void()> hideCallback) {
    _hideCallback = std::move(hideCallback);
    _isButtonLock = false;
    GetObject().SetActive(true);
    ShowCards(set);
    TMP_ClaimXN->SetText(Engine::Text::Format("CLAIM x{0}", multipleValue));
    BehaviourExtensions::SwapCoroutine(*this, _coShowHide,
                                       Co_Over(SHOW_HIDE_TIME, [this](float ratio) { _CVG_Self->SetAlpha(ratio); }));
}

void LevelUpRewardView::Hide() {
    _isButtonLock = true;
    // On an inactive object no fade is started, and the hide callback is not called.
    if (GetObject().IsActiveInScene()) BehaviourExtensions::SwapCoroutine(*this, _coShowHide, Co_Hide());
}

void LevelUpRewardView::OnButtonEvent(Engine::Button& button) {
    // Testing and locking are one step, so a second press on either button is dropped until the
    // handler answers. The lock is set before the handler runs because the answer may come inside
    // that call.
    if (std::exchange(_isButtonLock, true)) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);

    const bool isPlayRV = BTN_PlayRV == &button;
    _onClickButton(isPlayRV, Engine::WhileAlive(this, [this, isPlayRV](bool isGranted) {
                       _isButtonLock = false;
                       // A plain claim closes the panel even if nothing was granted, while a
                       // failed video leaves it open for another choice. Hide locks the buttons
                       // again for the time of the fade.
                       if (isGranted || !isPlayRV) Hide();
                   }));
}

void LevelUpRewardView::ShowCards(const RewardSet& set) {
    std::size_t shown = 0;
    for (const auto& [id, amount] : set) {
        if (shown == _rewardCards.size()) break;
        if (const auto currency = Engine::EnumFromNumber<ECurrencyType>(id)) {
            // The third card has shown = 2 and waits 0.15 + 2 * 0.1 = 0.35 seconds.
            const float delay = FIRST_CARD_DELAY + static_cast<float>(shown) * SHOW_TIME_PER_CARD;
            _rewardCards[shown++]->Show(*currency, amount, 0, false, delay);
        } else {
            LOG.Error("존재하지 않는 커런시 타입 접근입니다.");
        }
    }
    for (std::size_t i = shown; i < _rewardCards.size(); ++i) _rewardCards[i]->Hide();
}

Engine::Routine LevelUpRewardView::Co_Hide() {
    co_await Co_Over(SHOW_HIDE_TIME, [this](float ratio) { _CVG_Self->SetAlpha(1.0f - ratio); });
    GetObject().SetActive(false);
    // The member is emptied before the call, so a callback stored by a Show from inside it is not
    // wiped afterwards.
    if (const auto hideCallback = std::exchange(_hideCallback, nullptr)) hideCallback();
}

}  // namespace Tarnwick
