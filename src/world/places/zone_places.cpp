/*
 * Binds three places to what entering them does: one counts the visit, the others open their
 * screens. The upgrader also reports its tutorial step as done, after asking for the popup.
 */
#include "world/places/zone_places.h"

#include "engine/engine.h"
#include "progression/abilities/ability_manager.h"
#include "progression/allies/ally_management_manager.h"
#include "session/counters/event_collector.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

ENGINE_REGISTER(Mainbase)
ENGINE_REGISTER(Cave)
ENGINE_REGISTER(Upgrader)

void Mainbase::OnEnterTriggerProcess(Engine::Collider*) {
    EventCollector::AddEventCount(EGlobalEventType::Move_to_Building, 1, 0);
}

void Cave::OnInit() {
    // Past this step the trigger stays as it is; otherwise it is switched off until the step's
    // action turns it on.
    if (OnboardingManager::IsPassCurrType(EOnboardingType::Ally_Start)) return;
    SetAcitveTrigger(false);
    OnboardingManager::AddAction(EOnboardingType::Ally_Start, {this, [this] { SetAcitveTrigger(true); }});
}

void Cave::OnEnterTriggerProcess(Engine::Collider*) {
    AllyManagementManager::ShowView();
}

void Upgrader::OnEnterTriggerProcess(Engine::Collider*) {
    AbilityManager::ShowSpecialAbilityPopup();
    OnboardingManager::InvokeAction(EOnboardingType::SpecialAbility_Done);
}

}  // namespace Tarnwick
