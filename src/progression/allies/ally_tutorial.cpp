/*
 * Leads the player through the ally screen as a chain of coroutines, each waiting for a guided
 * press before it goes on. `Co_Onboarding` blocks touches around `Co_Stages`, which asks the two
 * managers what is already done and plays only the rest. The stages grant the currency, the ally
 * and the experience that a press needs before they ask for that press.
 */
#include "progression/allies/ally_tutorial.h"

#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/allies/currency_helper.h"
#include "progression/allies/views/ally_management_view.h"
#include "progression/tutorial_guide.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_type_extension.h"
#include "ui/counters/meat_hud.h"
#include "world/tutorial/ally_onboarding_manager.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_ray_blocker.h"

namespace Tarnwick::AllyTutorial {

namespace {

using Manager = AllyManagementManager;
using View = Engine::Ref<AllyManagementView>;

constexpr Quillane::LogClassPrinter LOG("AllyManagementManager", "#7fc8a9");

/// Long enough for the screen to have opened.
constexpr float OPENING_TIME = 0.5f;

void BlockTouches(bool isBlock) {
    if (const auto blocker = AllyOnboardingManager::RayBlocker()) blocker->SetBlock(isBlock);
}

void CompleteAndAnnounce(EOnboardingType stage) {
    AllyOnboardingManager::Complete(stage);
    OnboardingManager::InvokeAction(stage);
}

// Adds the whole price and not just the shortfall: with 30 in hand and a price of 100, the wallet
// ends at 130. The same amount is counted as an event with the `Onboarding` method.
void Grant(ECurrencyType type, int price) {
    CurrencyHelper::TryAddCurrency(type, price);
    EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(type, false), price,
                                  static_cast<int>(EGettingCurrencyMethod::Onboarding));
}

// This stage is announced but not marked complete, because `Co_Stages` decides on it by asking for
// an unlocked slot. Without a locked slot to offer it ends at once, and the later stages still
// run.
Engine::Routine Co_UnlockSlot(View view, TutorialGuide guide) {
    const IAllySlotInst* slot = Manager::GetNearLockedSlot();
    if (!slot) co_return;
    if (!CurrencyHelper::IsPurchasable(slot->UnlockPriceType(), slot->UnlockPrice())) {
        Grant(slot->UnlockPriceType(), slot->UnlockPrice());
    }
    co_await guide.Co_Press(view->Onboarding_SlotView(*slot));
    OnboardingManager::InvokeAction(EOnboardingType::Ally_SlotOpen);
}

Engine::Routine Co_Equip(View view, TutorialGuide guide, const IAllyInst* ally) {
    if (!ally->IsCollected()) {
        Manager::TryCollectAlly(ally->ID());
        // The screen has to show the ally as collected before the player is sent to its card.
        view->Refresh();
    }
    co_await guide.Co_Press(view->Onboarding_CollectionCardView(*ally));
    co_await guide.Co_Press(view->Onboarding_EquipButton());
    CompleteAndAnnounce(EOnboardingType::Ally_Equip);
}

Engine::Routine Co_LevelUp(View view, TutorialGuide guide, const IAllyInst* ally) {
    if (!CurrencyHelper::IsPurchasable(ally->UpgradePriceType(), ally->UpgradePrice())) {
        // Must precede the grant, which is what would set the effect off. The last stage in
        // `Co_Stages` turns it on again.
        MeatHUD::EnableUseAbsorbFxAll(false);
        Grant(ally->UpgradePriceType(), ally->UpgradePrice());
    }
    Manager::TryAddAllyExp(ally->ID(), ally->NeedUpgradeExp(), true);
    view->Refresh();

    co_await guide.Co_Press(view->Onboarding_CollectionCardView(*ally));
    co_await guide.Co_Press(view->Onboarding_UpgradeButton());
    // Recorded right after the press and before the presentation is waited for, so breaking off
    // during the presentation does not bring this stage and its grants back.
    AllyOnboardingManager::Complete(EOnboardingType::Ally_LevelUp);

    while (view->Onboarding_IsPlayLevelUpCinematic()) co_await Engine::NextFrame();
    co_await guide.Co_Press(view->Onboarding_TapToContinue());
    co_await guide.Co_Press(view->Onboarding_DetailCloseButton());
}

Engine::Routine Co_Stages(View view, TutorialGuide guide) {
    CompleteAndAnnounce(EOnboardingType::Ally_Start);
    if (!Manager::GetNearUnlockedSlot()) co_await Co_UnlockSlot(view, guide);

    const IAllyInst* ally = Manager::GetAlly(FIRST_ALLY_ID);
    if (!ally) {
        LOG.Error("ID({0})인 동료 데이터는 존재하지 않습니다.", FIRST_ALLY_ID);
        co_return;
    }
    if (!AllyOnboardingManager::IsComplete(EOnboardingType::Ally_Equip)) co_await Co_Equip(view, guide, ally);
    // An ally at its last level would never start the presentation that this stage waits for.
    if (!AllyOnboardingManager::IsComplete(EOnboardingType::Ally_LevelUp) && !ally->IsMaxLevel()) {
        co_await Co_LevelUp(view, guide, ally);
    }
    if (!AllyOnboardingManager::IsComplete(EOnboardingType::Ally_End)) {
        co_await guide.Co_Press(view->Onboarding_CloseButton());
        CompleteAndAnnounce(EOnboardingType::Ally_End);
        MeatHUD::EnableUseAbsorbFxAll(true);
    }
}

}  // namespace

// `Co_Stages` completes `Ally_Start` before it looks for the ally, so both conditions together
// mean that it has run and found none.
bool HasNothingToTeach() {
    return AllyOnboardingManager::IsComplete(EOnboardingType::Ally_Start) && !Manager::GetAlly(FIRST_ALLY_ID);
}

Engine::Routine Co_Onboarding(Engine::Ref<AllyManagementView> view) {
    BlockTouches(true);
    co_await Engine::Seconds(OPENING_TIME);
    // The screen can be gone after the wait, hence the check. The block is lifted below in either
    // case.
    if (view) co_await Co_Stages(view, {AllyOnboardingManager::Blind(), AllyOnboardingManager::GuideHands()});
    BlockTouches(false);
}

}  // namespace Tarnwick::AllyTutorial
