/*
 * Listens to a trigger receiver and forces any item that enters it to return; colliders that
 * belong to no item are ignored.
 */
#include "world/field/drop_item_returner.h"

#include "characters/items/item.h"
#include "engine/engine.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {

ENGINE_REGISTER(DropItemReturner)

void DropItemReturner::Start() {
    _triggerReceiver->Init();
    _triggerReceiver->OnReceiveTriggerEnter.Add(this, &DropItemReturner::OnEnterItem);
}

void DropItemReturner::OnDestroy() {
    // The receiver may already be gone at teardown.
    if (_triggerReceiver) _triggerReceiver->Release();
}

void DropItemReturner::OnEnterItem(Engine::Collider* col) {
    if (Item* item = Item::Identify(col)) item->ReturnForced();
}

}  // namespace Tarnwick
