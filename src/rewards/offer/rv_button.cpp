/*
 * Polls the offer every frame and mirrors it in the button's animator, icon, amount and gauge.
 * Until Init supplies an offer, updates and presses do nothing. A press only forwards the offer to
 * the handler, which decides whether it can be taken.
 */
#include "rewards/offer/rv_button.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/offer/reward_inst.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(RVButton)

void RVButton::Init(IRewardInst& offer, PressHandler onPress) {
    _offer = &offer;
    _onPress = std::move(onPress);
}

void RVButton::OnButtonEvent(Button& button) {
    if (&button == _button && _offer) _onPress(*_offer);
}

void RVButton::Update() {
    if (!_offer) return;
    if (_offer->IsActive()) {
        _animator->SetInteger("iState", Shown);
        ShowOffer();
    } else if (_animator->GetInteger("iState") != NeverShown) {
        // Hidden is set only after the button has been shown once, so the hide state is not
        // entered at the start.
        _animator->SetInteger("iState", Hidden);
    }
}

void RVButton::ShowOffer() {
    const auto info = std::ranges::find(_iconInfos, _offer->RewardCurrencyType(), &IconInfo::CurrencyType);
    if (info == _iconInfos.end()) {
        Log::Error(Text::Format("[RVButton] There is no icon for {0}.", _offer->RewardCurrencyType()));
        return;
    }
    _icon->SetSprite(info->Icon);
    _priceText->SetText(Text::Format("{0}", _offer->RewardCurrenctAmount()));
    _progressView->SetProgress(_offer->ActiveElapsedPercent());
    // Rounded down: with 10 s in total and 3.2 s elapsed, the text is "6s".
    _progressView->SetText(Text::Format("{0}s", Math::FloorToInt(_offer->ActiveDuration() - _offer->ActiveElapsed())));

    // With a limit of 0.3 and a 20 s offer, the button hurries once more than 6 s have passed.
    const bool isHurried = _offer->ActiveElapsedPercent() > _redLimit;
    _progressView->SetBarColor(isHurried ? _redColor : _normalColor);
    _iconAnimator->SetSpeed(isHurried ? HURRIED_SPEED : 1.0f);
}

}  // namespace Tarnwick
