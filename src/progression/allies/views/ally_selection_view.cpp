/*
 * Draws an ally on a card and reports presses on its button to the callback given at Init.
 */
#include "progression/allies/views/ally_selection_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "progression/allies/views/ally_card.h"

namespace Tarnwick {

ENGINE_REGISTER(AllySelectionCard)
ENGINE_REGISTER(AllySelectionView)

void AllySelectionCard::Refresh(const IAllyInst& ally) {
    _card->RefreshWithLevel(ally, false);
}

void AllySelectionCard::OnButtonEvent(Engine::Button& button) {
    // A press before Init is ignored.
    if (BTN_Button == &button && _evtPress) _evtPress();
}

}  // namespace Tarnwick
