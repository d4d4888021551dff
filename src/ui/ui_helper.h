#pragma once

#include "engine/core/math.h"

namespace Engine {
class RectTransform;
}

/// Puts pieces of an overlay canvas over points of the world.
namespace Tarnwick::UIHelper {

/// The world position on the canvas `rect` under which the main camera shows `target`. It moves `anchor` there, which
/// must be anchored at the canvas's lower left corner.
Engine::Vector3 Cal_ScreenPosition(const Engine::RectTransform& rect, Engine::RectTransform& anchor,
                                   Engine::Vector3 target);

/// Moves `piece` to a world position of its canvas, at depth 0.
void PlaceOnCanvas(Engine::RectTransform& piece, Engine::Vector3 worldPosition);

}  // namespace Tarnwick::UIHelper
