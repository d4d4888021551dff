#pragma once

#include "engine/core/math.h"

namespace Engine {
class RectTransform;
}

/// Fits rectangles by scaling them, so that their insides keep their proportions.
namespace Tarnwick::RectTransformHelper {

/// The scale at which `a` appears at that size; 1 along a side of no length.
Engine::Vector3 GetSyncScale(const Engine::RectTransform& a, Engine::Vector2 desiredSizeDelta);

/// A copy of `origin` under `parent`, scaled to that size; null without an origin.
Engine::RectTransform* CopyAtSize(const Engine::RectTransform* origin, Engine::RectTransform& parent,
                                  Engine::Vector2 size);

}  // namespace Tarnwick::RectTransformHelper
