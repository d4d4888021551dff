/*
 * Fills a button from its skip option, rewrites the price when it changes, and passes a press on
 * to the handler given in `Init`.
 */
#include "rewards/hatchers/views/egg_hatching_skip_btn_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/hatchers/egg_hatching_skip_inst.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(EggHatchingSkipBtnView_Base)
ENGINE_REGISTER(EggHatchingSkipBtnView)

void EggHatchingSkipBtnView::Init(EggHatchingSkipInst& option, SkipHandler onSkip) {
    _option = &option;
    _onSkip = std::move(onSkip);
    // Whole minutes, rounded down: 1800 seconds show as "-30 MIN", 90 as "-1 MIN".
    TMP_ShortenTime->SetText(option.IsOpenNow() ? "OPEN NOW" : Text::Format("-{0} MIN", option.ShortenedSec() / 60));
    if (const auto icon = Resources::Load<Sprite>(Text::Format("Icons/{0}", option.CurrencyType()))) {
        IMG_CurrencyIcon->SetSprite(icon);
    }
    // An option paid by watching an ad shows no number.
    TMP_CurrencyValue->GetObject().SetActive(option.CurrencyType() != ECurrencyType::Ads);
    // Written without comparing, since a price of 0 would equal the initial `_writtenCost` and
    // `Refresh` would leave the label alone.
    WriteCost();
}

void EggHatchingSkipBtnView::Refresh() {
    if (_option && _option->Cost() != _writtenCost) WriteCost();
}

void EggHatchingSkipBtnView::OnButtonEvent(Button& button) {
    // Without an option there is no handler to call yet.
    if (&button != BTN_Self || !_option) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    _onSkip(*_option);
}

void EggHatchingSkipBtnView::WriteCost() {
    _writtenCost = _option->Cost();
    TMP_CurrencyValue->SetText(Text::Format("{0}", _writtenCost));
}

}  // namespace Tarnwick
