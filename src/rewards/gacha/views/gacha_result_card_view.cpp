/*
 * Fills one pooled card with either an ally or the meat, showing one of the two parts and hiding
 * the other.
 */
#include "rewards/gacha/views/gacha_result_card_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/ally_card.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(GachaResultCardView_Base)
ENGINE_REGISTER(GachaResultCardView)

void GachaResultCardView::SetAlly(const IAllyInst& ally, int count) {
    _allyCard->RefreshWithCount(ally.RarityType(), ally.Thumbnail(), count);
    _allyCard->GetObject().SetActive(true);
    // Both setters switch both parts, because a card from the pool may have shown the other kind
    // last time.
    RTF_Meat->GetObject().SetActive(false);
}

void GachaResultCardView::SetCurrency(ECurrencyType type, int count) {
    // A refused currency returns before anything is touched, so the card keeps its former content.
    if (type != ECurrencyType::Meat) {
        Log::Error(Text::Format("[GachaResultCardView - ShowCurrency] currencyType: {0} is not supported.", type));
        return;
    }
    TMP_Count->SetText(Text::Format("x{0}", count));
    _allyCard->GetObject().SetActive(false);
    RTF_Meat->GetObject().SetActive(true);
}

}  // namespace Tarnwick
