/*
 * Shows the remaining time as text in the world while its object is active, asking the callback
 * from Init for the value at each update.
 */
#include "session/props/ground_timer.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "ui/format/float_extension.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(GroundTimer)

void GroundTimer::Init(std::function<float()> getTime) {
    if (const Camera* camera = Camera::Main()) _camTf = &camera->GetTransform();
    _getTime = std::move(getTime);
    Hide();
}

void GroundTimer::Show() {
    GetObject().SetActive(true);
    // Written at once, so that the label does not appear with the text from its last showing.
    WriteTime();
    _isShowing = true;
}

void GroundTimer::Hide() {
    GetObject().SetActive(false);
    _isShowing = false;
}

void GroundTimer::LateUpdate() {
    // Looking along the camera's forward direction, not at the camera itself, keeps the text
    // parallel to the screen even at its edges.
    if (_camTf) GetTransform().LookAt(GetTransform().Position() + _camTf->Forward());
    WriteTime();
}

void GroundTimer::WriteTime() {
    _timerText->SetText(FloatExtension::ToTimerString(CurrTime(), false, false, true, true, true));
}

}  // namespace Tarnwick
