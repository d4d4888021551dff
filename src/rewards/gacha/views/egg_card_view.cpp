#include "rewards/gacha/views/egg_card_view.h"

#include "engine/engine.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/ally_card.h"

namespace Tarnwick {

ENGINE_REGISTER(EggCardView)

void EggCardView::Refresh(const IAllyInst& ally, int count) {
    if (!ally.IsMaxLevel()) {
        _allyCard->RefreshWithCountAndExp(ally.RarityType(), ally.Thumbnail(), count, ally.Exp(),
                                          ally.NeedUpgradeExp());
        return;
    }
    // No experience is needed any more, so the bar takes its maximum look; the count then replaces the level.
    _allyCard->RefreshWithLevel(ally, false);
    _allyCard->RefreshWithCount(ally.RarityType(), ally.Thumbnail(), count);
}

}  // namespace Tarnwick
