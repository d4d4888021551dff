/*
 * Tints and switches a spot's outline, which may be unset, and on showing or hiding switches the
 * trigger collider along with it, so that a hidden spot does not react.
 */
#include "session/triggers/trigger_receiver_image.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace Tarnwick {

ENGINE_REGISTER(TriggerReceiver_Image)

void TriggerReceiver_Image::SetVisible(bool visible) {
    if (_outline) _outline->SetEnabled(visible);
}

void TriggerReceiver_Image::Tint(Engine::Color color) {
    if (_outline) _outline->SetColor(color);
}

void TriggerReceiver_Image::SetShown(bool isShown) {
    if (Engine::Collider* collider = TriggerCollider()) collider->SetEnabled(isShown);
    SetVisible(isShown);
}

}  // namespace Tarnwick
