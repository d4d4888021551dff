/*
 * Switches the ring of a range by who is inside: a living character lights it on entering and on
 * each stay, and a character's exit puts it out.
 */
#include "session/triggers/trigger_receiver_attack_range.h"

#include "characters/character_base.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TriggerReceiver_AttackRange)

void TriggerReceiver_AttackRange::EnableOutline(bool isEnabled) {
    if (_outline) _outline->SetEnabled(isEnabled);
}

void TriggerReceiver_AttackRange::SetScale(float factor) {
    BodyTransform().SetLocalScale(Vector3(factor));
}

void TriggerReceiver_AttackRange::OnTriggerStayProcess(Collider* collider) {
    // A collider for which `Identify` gives null, or a dead character, leaves the ring as it is.
    if (CharacterBase* character = CharacterBase::Identify(collider); character && !character->IsDie()) {
        EnableOutline(true);
    }
}

void TriggerReceiver_AttackRange::OnTriggerExitProcess(Collider* collider) {
    // Anyone who is still inside lights it again in the next step.
    if (CharacterBase::Identify(collider)) EnableOutline(false);
}

}  // namespace Tarnwick
