/*
 * Passes trigger events on to the hooks of the derived places, holding back an entry where a
 * screen would interrupt steering. OnEnter either reports at once or marks the entry as pending,
 * OnStay reports a pending one later, and OnExit drops it if that never happened. A derived place
 * thus gets no exit for an entry that was held back to the end.
 */
#include "world/places/zone_trigger_object.h"

#include <utility>

#include "characters/player/playable_character.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {
namespace {

/// Whether what came in is the dinosaur, with the joystick held.
bool IsSteered(const Engine::Collider* col) {
    const auto* player = col ? col->GetObject().GetComponentInParent<PlayableCharacter>() : nullptr;
    return player && player->IsSteered();
}

}  // namespace

ENGINE_REGISTER(ZoneTriggerObject)

void ZoneTriggerObject::Init() {
    if (_triggerReceiver) {
        _triggerReceiver->Init();
        _triggerReceiver->OnReceiveTriggerEnter.Add(this, &ZoneTriggerObject::OnEnter);
        _triggerReceiver->OnReceiveTriggerStay.Add(this, &ZoneTriggerObject::OnStay);
        _triggerReceiver->OnReceiveTriggerExit.Add(this, &ZoneTriggerObject::OnExit);
    }
    OnInit();
}

void ZoneTriggerObject::Release() {
    _camTf = nullptr;
    _isEnterPending = false;
    if (_triggerReceiver) _triggerReceiver->Release();
    _triggerReceiver = nullptr;
    OnRelease();
}

void ZoneTriggerObject::SetAcitveTrigger(bool isActive) {
    if (_triggerReceiver) _triggerReceiver->GetObject().SetActive(isActive);
    // A wait left over from before the switch-off must not be reported when the trigger is used
    // again.
    if (!isActive) _isEnterPending = false;
}

void ZoneTriggerObject::OnEnter(Engine::Collider* col) {
    _isEnterPending = OpensScreen() && IsSteered(col);
    _pendingSince = Engine::Time::Scaled();
    if (!_isEnterPending) OnEnterTriggerProcess(col);
}

void ZoneTriggerObject::OnStay(Engine::Collider* col) {
    if (!_isEnterPending) return;
    // Entered at 10.0 and still steered at 11.1, the place waits; at 11.3 it reports. Letting go
    // at 10.4 reports on the next stay event.
    if (IsSteered(col) && Engine::Time::Scaled() - _pendingSince < STAY_SECONDS) return;
    // Cleared first, so the entry is reported once and the later exit gets through.
    _isEnterPending = false;
    OnEnterTriggerProcess(col);
}

void ZoneTriggerObject::OnExit(Engine::Collider* col) {
    // A dinosaur that only passed through was never in, as far as the place knows.
    if (std::exchange(_isEnterPending, false)) return;
    OnExitTriggerProcess(col);
}

}  // namespace Tarnwick
