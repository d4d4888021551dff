#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "shop/views/leaf_deco_ani.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

/// How a screen opens: `top` slides down to (0, 0) along the curve while the groups fade in, and the leaves swing.
/// The first step takes the opening pose, so the screen may be activated just before or just after it.
Engine::Routine Co_DropIn(Engine::Ref<Engine::RectTransform> top, std::vector<Engine::Ref<Engine::CanvasGroup>> groups,
                          std::vector<Engine::Ref<LeafDecoAni>> leaves, Engine::Curve curve, float duration);

}  // namespace Tarnwick
