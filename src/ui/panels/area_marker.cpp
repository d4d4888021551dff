#include "ui/panels/area_marker.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace Tarnwick {

ENGINE_REGISTER(AreaMarker)

void AreaMarker::SetAngle(float degree) {
    _angle = degree;
    _fillImg->SetFillAmount(degree / 360);
    Rotate(0);
}

void AreaMarker::Rotate(float degree) {
    // Laid flat, the turn about z is a yaw, and the fill starts at the sector's left edge.
    GetTransform().SetLocalEulerAngles({-90, 0, degree - _angle * 0.5f});
}

}  // namespace Tarnwick
