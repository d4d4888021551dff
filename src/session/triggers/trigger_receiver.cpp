/*
 * Filters the collider's messages by layer, keeps a count of what is inside, and passes what is
 * admitted first to the subclass hook and then to the listeners.
 */
#include "session/triggers/trigger_receiver.h"

#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TriggerReceiver)

void TriggerReceiver::Release() {
    _inCount = 0;
    OnReceiveTriggerEnter.Clear();
    OnReceiveTriggerStay.Clear();
    OnReceiveTriggerExit.Clear();
    OnRelease();
}

void TriggerReceiver::SetTriggerRange(float range) {
    if (auto* sphere = dynamic_cast<SphereCollider*>(TriggerCollider())) sphere->SetRadius(range);
}

Collider* TriggerReceiver::TriggerCollider() const {
    return _col ? _col.Get() : GetComponent<Collider>();
}

void TriggerReceiver::OnTriggerEnter(Collider* other) {
    if (!Admits(other)) return;
    // Counted before the hook and the listeners run, so the first arrival finds `InCount()` at 1.
    ++_inCount;
    OnTriggerEnterProcess(other);
    OnReceiveTriggerEnter.Raise(other);
}

void TriggerReceiver::OnTriggerStay(Collider* other) {
    if (!Admits(other)) return;
    OnTriggerStayProcess(other);
    OnReceiveTriggerStay.Raise(other);
}

void TriggerReceiver::OnTriggerExit(Collider* other) {
    if (!Admits(other)) return;
    // Likewise the last one to leave already reads 0.
    --_inCount;
    OnTriggerExitProcess(other);
    OnReceiveTriggerExit.Raise(other);
}

}  // namespace Tarnwick
