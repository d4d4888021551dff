/*
 * Ties each tutorial step to what the player sees: arrow, camera flight, buttons, NPC and a top-up
 * of meat. The constructor fills a table of steps and actions in `OnboardingManager`, which from
 * then on drives this class. Two steps also listen to `EggHatcher::OnEnter`, to notice that the
 * player has come home. The first homecoming raises the next step from here, the second only hides
 * the arrow. Nearly all arrow steps go through `SetOnboardingArrow`, which re-aims the one shared
 * arrow.
 */
#include "session/hooks/tutorial_guide.h"

#include "characters/player/playable_character.h"
#include "engine/engine.h"
#include "progression/abilities/ability_data_model.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "rewards/quests/npc.h"
#include "session/camera/camera_tour.h"
#include "session/economy/currency_manager.h"
#include "session/game_manager_field.h"
#include "ui/hud/bottom_ui_view.h"
#include "ui/ui_manager.h"
#include "world/buildings/building_manager.h"
#include "world/nests/nest_manager.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr int HOME_BUILDING_ID = 1;
constexpr int FIRST_NPC_ID = 10;
constexpr float ARROW_HEIGHT = 3.0f;

}  // namespace

// Keeps a reference to the field, so the field must outlive the guide. Managers, UI and tour are
// looked up in it only when an action runs, so they need not exist yet when the actions are
// registered.
TutorialGuide::TutorialGuide(const GameManagerField& field) : _field(field) {
    using Guide = TutorialGuide;
    // Binds each member function to this guide and adds it as a separate action, so that a row
    // below reads as a step and its actions.
    const auto add = [this](EOnboardingType step, std::initializer_list<void (Guide::*)() const> actions) {
        for (const auto action : actions) OnboardingManager::AddAction(step, {this, action});
    };

    using enum EOnboardingType;
    // The NPC is switched off here and comes back with `Find_NPC`, which is raised when the player
    // first enters the nest.
    add(Find_Nest, {&Guide::Onboarding_ShowArrowToNest, &Guide::Onboarding_DisableNPC, &Guide::WaitForFirstHomecoming});
    add(Find_NPC, {&Guide::Onboarding_ShowArrowToNPC});
    add(Kill_Enemy, {&Guide::Onboarding_HideArrow});
    add(Return_Nest, {&Guide::Onboarding_ShowArrowToNest, &Guide::WaitForReturnHome});
    add(MainAbility_Start, {&Guide::Onboarding_BottomUI_EnableIsOnboarding, &Guide::Show_AbilityBtn});
    // The only step that gives meat, so that the upgrades it asks for can be paid.
    add(MainAbility_Progress_1, {&Guide::Onboarding_AddCurrencyAmountForAbility,
                                 &Guide::Onboarding_BottomUI_EnableIsOnboarding, &Guide::Show_AbilityBtn});
    add(MainAbility_Progress_2, {&Guide::Onboarding_BottomUI_EnableIsOnboarding, &Guide::Show_AbilityBtn});
    add(MainAbility_End, {&Guide::Show_AbilityBtn});
    add(Show_Shop_Btn, {&Guide::Show_ShopBtn, &Guide::Onboarding_BottomUI_DisableIsOnboarding});
    add(Egg_Start, {&Guide::Onboarding_ShowArrowToEggNest, &Guide::OnBoarding_ChangeCamForEggNest});
    add(Egg_Bring, {&Guide::ShowArrowForCarryingEgg});
    add(Egg_Wait, {&Guide::Onboarding_ShowArrowToNest});
    add(Egg_Hatch, {&Guide::Onboarding_ShowArrowToNest});
    add(Egg_Hatch_Done, {&Guide::Onboarding_HideArrow});
    // Shows both buttons itself instead of relying on the earlier steps having done so.
    add(Ally_Start, {&Guide::Onboarding_ShowArrowToCave, &Guide::OnBoarding_ChangeCamForCave, &Guide::Show_AbilityBtn,
                     &Guide::Show_ShopBtn});
    add(Ally_SlotOpen, {&Guide::Onboarding_HideArrow});
    add(MainQuest, {&Guide::Onboarding_ShowArrowToStone});
    add(MainQuest_Done, {&Guide::Onboarding_HideArrow});
    add(SpecialAbility, {&Guide::Onboarding_ShowArrowToUpgrader});
    add(SpecialAbility_Done, {&Guide::Onboarding_HideArrow});
}

// Sets every property each time, so nothing is carried over from the step before. The arrow is
// shown last, once it has its new target. The callers differ only in the target, `toDistance` and
// `induceHeight`.
void TutorialGuide::SetOnboardingArrow(Transform* target, float toDistance, float induceHeight) const {
    const Ref<OnboardingArrow> arrow = OnboardingManager::Arrow();
    arrow->ChangeTrackFrom(&_field.Player->GetTransform());
    arrow->SetActiveFixedTrackY(true);
    arrow->SetFixedTrackY(ARROW_HEIGHT, true);
    arrow->SetActiveFixedLookX(true);
    arrow->SetActiveFixedLookZ(true);
    arrow->ChangeLookTo(target, toDistance, induceHeight);
    arrow->Show();
}

void TutorialGuide::Onboarding_ShowArrowToNest() const {
    SetOnboardingArrow(BuildingManager::GetBuildingTF(HOME_BUILDING_ID), 5, 6);
}

void TutorialGuide::Onboarding_ShowArrowToNPC() const {
    NPC* npc = NPC::TryGetNPC(FIRST_NPC_ID);
    // Without the NPC the arrow is left as the previous step had it.
    if (!npc) return;
    npc->Onboarding_SetActive(true);
    SetOnboardingArrow(&npc->GetTransform(), 4, 6);
}

// Needs the nest manager, so the step must not run before the set-up has made it. The same goes
// for the zone manager in the steps that point at zone objects.
void TutorialGuide::Onboarding_ShowArrowToEggNest() const {
    SetOnboardingArrow(_field.NestManager->Onboarding_GetFirstNestTransform(), 8, 6);
}

void TutorialGuide::ShowArrowForCarryingEgg() const {
    // A carried egg is lost on a quit, and the step is raised again when the next one is picked up.
    _field.Player->IsCarry() ? Onboarding_ShowArrowToNest() : Onboarding_ShowArrowToEggNest();
}

void TutorialGuide::Onboarding_ShowArrowToCave() const {
    SetOnboardingArrow(_field.ZoneManager->GetZoneObjTf(EZoneObjectType::Cave), 8, 10);
}

void TutorialGuide::Onboarding_ShowArrowToStone() const {
    SetOnboardingArrow(_field.ZoneManager->GetZoneObjTf(EZoneObjectType::AncientStone), 8, 12);
}

void TutorialGuide::Onboarding_ShowArrowToUpgrader() const {
    SetOnboardingArrow(_field.ZoneManager->GetZoneObjTf(EZoneObjectType::Upgrader), 8, 6);
}

void TutorialGuide::Onboarding_HideArrow() const {
    OnboardingManager::Arrow()->Hide();
}

void TutorialGuide::Onboarding_DisableNPC() const {
    if (NPC* npc = NPC::TryGetNPC(FIRST_NPC_ID)) npc->Onboarding_SetActive(false);
}

// Only subscribes. The step itself goes on in the handler, when the player enters the nest.
void TutorialGuide::WaitForFirstHomecoming() const {
    EggHatcher::OnEnter().AddOnce(this, &TutorialGuide::Onboarding_InvokeAction_ForFindNPC);
}

void TutorialGuide::Onboarding_InvokeAction_ForFindNPC() const {
    OnboardingManager::InvokeAction(EOnboardingType::Find_NPC);
    // Unsubscribes, so that later visits to the nest do not raise `Find_NPC` again.
    EggHatcher::OnEnter().Remove(this, &TutorialGuide::Onboarding_InvokeAction_ForFindNPC);
}

void TutorialGuide::WaitForReturnHome() const {
    EggHatcher::OnEnter().AddOnce(this, &TutorialGuide::Onboarding_ReachNest_ForReturnNest);
}

// Ends the walk home. Unlike the first homecoming it raises no further step, it only clears the
// arrow and its own subscription.
void TutorialGuide::Onboarding_ReachNest_ForReturnNest() const {
    Onboarding_HideArrow();
    EggHatcher::OnEnter().Remove(this, &TutorialGuide::Onboarding_ReachNest_ForReturnNest);
}

void TutorialGuide::Onboarding_BottomUI_EnableIsOnboarding() const {
    _field.UIManager->GetBottomUIView()->Onboarding_SetIsOnboarding(true);
}

void TutorialGuide::Onboarding_BottomUI_DisableIsOnboarding() const {
    _field.UIManager->GetBottomUIView()->Onboarding_SetIsOnboarding(false);
}

void TutorialGuide::Show_AbilityBtn() const {
    _field.UIManager->Show_AbilityBtn();
}

void TutorialGuide::Show_ShopBtn() const {
    _field.UIManager->Show_ShopBtn();
}

void TutorialGuide::Onboarding_AddCurrencyAmountForAbility() const {
    const auto cost = [](EAbilityType type) {
        return AbilityDataModel::GetCost(EAbilityCategory::Normal, type, ECurrencyType::Meat);
    };
    // With prices of 30 and 50 and 60 meat in hand, the shortfall is 20; with 80 or more nothing
    // is added. A repeat therefore gives nothing while the meat is unspent. The prices are read
    // afresh, so after a purchase the sum is measured against what the two cost then.
    const int shortfall = cost(EAbilityType::Power) + cost(EAbilityType::Capacity) -
                          CurrencyManager::GetCurrencyAmount(ECurrencyType::Meat);
    if (shortfall > 0) CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, shortfall);
}

// Flies to the same nest that the arrow of this step points at, so the two must keep using the
// same lookup.
void TutorialGuide::OnBoarding_ChangeCamForEggNest() const {
    _field.Tour->Play(_field.NestManager->Onboarding_GetFirstNestTransform());
}

void TutorialGuide::OnBoarding_ChangeCamForCave() const {
    _field.Tour->Play(_field.ZoneManager->GetZoneObjTf(EZoneObjectType::Cave));
}

}  // namespace Tarnwick
