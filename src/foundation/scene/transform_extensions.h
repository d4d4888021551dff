#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Quillane {

/// Where a rectangle hangs in its parent: at a point, or stretched along an edge, a centre line or both axes.
enum class AnchorType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    LeftStretch,
    CenterStretch,
    RightStretch,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    FullStretch,
};
ENGINE_ENUM(AnchorType, LeftTop, LeftMiddle, LeftBottom, CenterTop, CenterMiddle, CenterBottom, RightTop, RightMiddle,
            RightBottom, LeftStretch, CenterStretch, RightStretch, TopStretch, MiddleStretch, BottomStretch,
            FullStretch)

/// The point of a rectangle that its position refers to.
enum class PivotType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
};
ENGINE_ENUM(PivotType, LeftTop, LeftMiddle, LeftBottom, CenterTop, CenterMiddle, CenterBottom, RightTop, RightMiddle,
            RightBottom)

/// Layout presets for UI rectangles, and turning on the spot.
namespace TransformExtensions {

/// These keep the numbers of the anchored position and the size delta.
void SetAnchor(Engine::RectTransform& rect, AnchorType type);
void SetAnchor(Engine::RectTransform& rect, const Engine::Rect& anchors);
void SetPivot(Engine::RectTransform& rect, PivotType type);

/// Makes the rectangle cover its parent exactly.
void SetFullStretch(Engine::RectTransform& rect);

/// The heading to the target in degrees, whatever its height: 0 along +z, 90 along +x.
float LookAngle_OnlyYAxis(const Engine::Transform& self, Engine::Vector3 target);
float LookAngle_OnlyYAxis(const Engine::Transform& self, const Engine::Transform& target);

/// Turns to that heading, with no tilt or roll.
void LookAt_OnlyYAxis(Engine::Transform& self, Engine::Vector3 target);
void LookAt_OnlyYAxis(Engine::Transform& self, const Engine::Transform& target);

}  // namespace TransformExtensions
}  // namespace Quillane
