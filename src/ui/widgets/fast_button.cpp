/*
 * Fires on touch-down and drops a press that comes less than half a second after the last one that
 * fired.
 */
#include "ui/widgets/fast_button.h"

#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(FastButton)

void FastButton::OnPointerDown(const PointerData& pointer) {
    Button::OnPointerDown(pointer);
    if (Time::Real() - sec < MIN_INTERVAL) return;
    sec = Time::Real();
    OnClick.Raise();
}

}  // namespace Tarnwick
