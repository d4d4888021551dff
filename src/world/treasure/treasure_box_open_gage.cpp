/*
 * Fills the gauge from empty to full over a given time and keeps it turned to the main camera
 * meanwhile.
 */
#include "world/treasure/treasure_box_open_gage.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TreasureBoxOpenGage)

void TreasureBoxOpenGage::ChargeOpenGage(float timer) {
    if (!_coCharge) _coCharge = StartRoutine(Co_ChargeOpenGage(timer));
}

void TreasureBoxOpenGage::ResetOpenGage() {
    Quillane::BehaviourExtensions::ReleaseCoroutine(_coCharge);
}

Routine TreasureBoxOpenGage::Co_ChargeOpenGage(float timer) {
    // After 0.5 of 2 seconds the gauge stands at 0.25. A `timer` of 0 skips the loop, and with it
    // the division, and fills the gauge at once.
    for (float elapsed = 0; elapsed < timer; elapsed += Time::Delta()) {
        if (const Camera* camera = Camera::Main()) GetTransform().LookAt(camera->GetTransform().Position());
        _gage->SetFillAmount(elapsed / timer);
        co_await NextFrame();
    }
    _gage->SetFillAmount(1);
}

}  // namespace Tarnwick
