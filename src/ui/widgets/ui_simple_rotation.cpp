/*
 * Keeps its own angle, wrapped at 360, and writes it each frame with x and y at zero.
 */
#include "ui/widgets/ui_simple_rotation.h"

#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(UISimpleRotation)

void UISimpleRotation::Update() {
    _rot = Math::Repeat(_rot + Time::Delta() * _rotationSpeed, 360);
    GetTransform().SetLocalEulerAngles({0, 0, _rot});
}

}  // namespace Tarnwick
