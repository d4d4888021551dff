/*
 * Turns the enter and exit events of a trigger receiver into one animator flag, based on how many
 * are inside.
 */
#include "world/field/animate_object.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {

ENGINE_REGISTER(AnimateObject)

void AnimateObject::Start() {
    _triggerReceiver->Init();
    _triggerReceiver->OnReceiveTriggerEnter.Add(this, &AnimateObject::OnEnter);
    _triggerReceiver->OnReceiveTriggerExit.Add(this, &AnimateObject::OnExit);
}

void AnimateObject::OnEnter(Engine::Collider* col) {
    if (col && _animator && _triggerReceiver->InCount() > 0) _animator->SetBool(STR_ENTERED_ANIMATE, true);
}

void AnimateObject::OnExit(Engine::Collider* col) {
    // When one of two visitors leaves, the count of 1 keeps the flag set.
    if (col && _animator && _triggerReceiver->InCount() <= 0) _animator->SetBool(STR_ENTERED_ANIMATE, false);
}

}  // namespace Tarnwick
