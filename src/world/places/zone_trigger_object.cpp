#include "world/places/zone_trigger_object.h"

#include "engine/engine.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {

ENGINE_REGISTER(ZoneTriggerObject)

void ZoneTriggerObject::Init() {
    if (_triggerReceiver) {
        _triggerReceiver->Init();
        _triggerReceiver->OnReceiveTriggerEnter.Add(this, &ZoneTriggerObject::OnEnterTriggerProcess);
        _triggerReceiver->OnReceiveTriggerExit.Add(this, &ZoneTriggerObject::OnExitTriggerProcess);
    }
    OnInit();
}

void ZoneTriggerObject::Release() {
    _camTf = nullptr;
    if (_triggerReceiver) _triggerReceiver->Release();
    _triggerReceiver = nullptr;
    OnRelease();
}

void ZoneTriggerObject::SetAcitveTrigger(bool isActive) {
    if (_triggerReceiver) _triggerReceiver->GetObject().SetActive(isActive);
}

}  // namespace Tarnwick
