/*
 * Runs the bubble that describes a talent and sells it. Show binds a talent and fills the texts
 * and buttons, a press hands its id to the opener given in Init, and the result comes back to
 * refresh the bubble, close it on success and show a notice. The bound talent doubles as the open
 * flag: it is null from the moment of hiding, so late presses and refreshes do nothing.
 */
#include "progression/talents/views/talent_purchase_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/timed_steps.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "session/audio/audio_helper.h"
#include "session/economy/currency_type_extension.h"

namespace Tarnwick {

namespace {

using namespace Quillane;

/// Empty for a result that needs no word.
std::string_view NoticeOf(ETalentOpenResult result) {
    switch (result) {
        case ETalentOpenResult::NotAccessible: return "Not Accessible";
        case ETalentOpenResult::AlreadyOpen: return "Already Opened Talent";
        case ETalentOpenResult::NotEnoughCurrency: return "Not Enough Currency";
        case ETalentOpenResult::FailLoadRV: return "Reward Video Load Failed";
        case ETalentOpenResult::NotEnoughRV: return "Reward Video Not Ready";
        default: return {};
    }
}

}  // namespace

ENGINE_REGISTER(TalentPriceView)
ENGINE_REGISTER(TalentPurchaseView_Base)
ENGINE_REGISTER(TalentPurchaseView)

void TalentPriceView::WritePrice() {
    // With 1 of 3 videos watched this gives 1/3; another currency shows only the full price.
    const bool isVideos = CurrencyType() == ECurrencyType::Ads;
    TMP_Price->SetText(isVideos ? Engine::Text::Format("{0}/{1}", PaidValue(), Value()) : std::to_string(Value()));
}

void TalentPurchaseView::Show(const ITalentInst& inst, Engine::Vector2 pos, Engine::Color titleColor) {
    // Hide clears the binding first, so a talent tapped again while its bubble shrinks is shown
    // anew.
    if (_inst == &inst) return;
    _inst = &inst;
    GetObject().SetActive(true);
    GetRectTransform().SetAnchoredPosition(pos);
    IMG_Title->SetColor(titleColor);
    Refresh();
    // Also replaces a closing routine, whose last step would switch the bubble off.
    BehaviourExtensions::SwapCoroutine(*this, _coShowHide, Co_Show());
}

void TalentPurchaseView::Refresh() {
    if (!_inst) return;
    TMP_Title->SetText(_inst->TalentName());
    TMP_Desc->SetText(_inst->Description());

    const bool isOpen = _inst->IsOpen();
    // Offered but too dear keeps the price on BTN_Lock without the GO_Lock mark; a talent not yet
    // accessible has the mark and no price; an open one has neither button.
    const bool isOffered = !isOpen && _inst->IsAccessible();
    const bool canBuy = isOffered && _inst->IsCostable();
    GO_Puchased->SetActive(isOpen);
    BTN_Buy->GetObject().SetActive(canBuy);
    BTN_Lock->GetObject().SetActive(!isOpen && !canBuy);
    GO_Lock->SetActive(!isOpen && !isOffered);

    _priceView->SetPrice(CurrencyTypeConvertHelper::ConvertFromTalentCost(_inst->CostType()), _inst->CostValue(),
                         _inst->PaiedCostValue());
    _priceView->GetObject().SetActive(isOffered);
    _priceView->GetTransform().SetParent(&(canBuy ? BTN_Buy : BTN_Lock)->GetTransform(), false);
}

void TalentPurchaseView::Hide(bool immdiately) {
    _inst = nullptr;
    if (immdiately) {
        GetObject().SetActive(false);
    } else if (GetObject().IsActiveInScene()) {
        BehaviourExtensions::SwapCoroutine(*this, _coShowHide, Co_Hide());
    }
}

void TalentPurchaseView::OnButtonEvent(Engine::Button&) {
    // The button itself is not looked at, so a press on BTN_Lock also asks to open, and a refusal
    // comes back as a notice.
    if (!_inst) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    _onTryOpen(_inst->ID(), Engine::WhileAlive(this, [this](ETalentOpenResult result) { OnOpenResult(result); }));
}

void TalentPurchaseView::OnOpenResult(ETalentOpenResult result) {
    Refresh();
    if (result == ETalentOpenResult::Success) Hide(true);
    SimpleToastMessage::Show(NoticeOf(result));
}

Engine::Routine TalentPurchaseView::Co_Show() {
    co_await Co_Over(SHOW_HIDE_TIME, [this](float ratio) { SetScale(_showCurve.Evaluate(ratio)); });
    SetScale(1.0f);
}

Engine::Routine TalentPurchaseView::Co_Hide() {
    co_await Co_Over(SHOW_HIDE_TIME, [this](float ratio) { SetScale(1.0f - _hideCurve.Evaluate(ratio)); });
    GetObject().SetActive(false);
}

void TalentPurchaseView::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Tarnwick
