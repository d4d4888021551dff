/*
 * Fills an ally card in one of two ways: with level, state and experience, or with a number of
 * cards. Both go through `SetPortrait` for the pictures and share `TMP_Level` for their text, so
 * the latest call decides what the label says.
 */
#include "progression/allies/views/ally_card.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/ally_exp_progress_bar.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyCard_Base)
ENGINE_REGISTER(AllyCard)

void AllyCard::RefreshWithLevel(EAllyRarityType rarity, const Picture& thumbnail, bool isCollected, bool isEquipped,
                                bool isUpgradable, bool isMaxLevel, int level, int curExp, int maxExp) {
    EState state = EState::Uncollected;
    // Being equipped counts only for a collected ally: collected and equipped gives 3, while an
    // uncollected one stays at 1 whatever `isEquipped` says.
    if (isCollected) {
        state = isEquipped ? EState::Equipped : EState::Unequipped;
        GO_Arrow->SetActive(isUpgradable);
    }
    AMT_Animator->SetInteger("iState", static_cast<int>(state));
    SetPortrait(rarity, thumbnail);
    TMP_Level->SetText(Engine::Text::Format("Lv.{0}", level));
    _progressBar->SetProgress(curExp, maxExp, isUpgradable, isMaxLevel);
}

void AllyCard::RefreshWithLevel(const IAllyInst& ally, bool isEquipped) {
    RefreshWithLevel(ally.RarityType(), ally.Thumbnail(), ally.IsCollected(), isEquipped, ally.IsUpgradable(),
                     ally.IsMaxLevel(), ally.Level(), ally.Exp(), ally.NeedUpgradeExp());
}

// Leaves the animator and the progress bar untouched. A count of 3 reads "x3" in the label that
// otherwise shows the level.
void AllyCard::RefreshWithCount(EAllyRarityType rarity, const Picture& thumbnail, int count) {
    SetPortrait(rarity, thumbnail);
    TMP_Level->SetText(Engine::Text::Format("x{0}", count));
}

void AllyCard::RefreshWithCountAndExp(EAllyRarityType rarity, const Picture& thumbnail, int count, int curExp,
                                      int maxExp) {
    RefreshWithCount(rarity, thumbnail, count);
    // Both flags are false, so the bar is given the bare numbers without an upgradable or maximum
    // state.
    _progressBar->SetProgress(curExp, maxExp, false, false);
}

void AllyCard::SetPortrait(EAllyRarityType rarity, const Picture& thumbnail) {
    // Built on first use, since the card has no `Init` that would have to be called before it.
    if (_bgSet.IsEmpty()) _bgSet = MakeBackgroundSet(_bgList, "AllyCard");
    // An ally whose row has left the table has neither picture.
    if (const Picture background = _bgSet.Find(rarity)) IMG_BG->SetSprite(background);
    IMG_Thumbnail->SetSprite(thumbnail);
    // Set both ways, because a card that was blank for one ally may show the next one.
    IMG_Thumbnail->SetEnabled(thumbnail != nullptr);
}

}  // namespace Tarnwick
