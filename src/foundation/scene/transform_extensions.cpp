/*
 * Places UI rectangles by preset and computes headings on the horizontal plane. Anchor and pivot
 * presets read one table by enum value, and the turning functions all end in a single angle
 * calculation.
 */
#include "foundation/scene/transform_extensions.h"

#include <array>
#include <cmath>

#include "engine/scene/rect_transform.h"

namespace Quillane::TransformExtensions {
namespace {

/// By `AnchorType`. The first nine are points, and serve as the pivots too.
constexpr std::array<Engine::Rect, 16> PRESETS{{
    // clang-format off
    {0, 1, 0, 0},    {0, 0.5f, 0, 0},    {0, 0, 0, 0},
    {0.5f, 1, 0, 0}, {0.5f, 0.5f, 0, 0}, {0.5f, 0, 0, 0},
    {1, 1, 0, 0},    {1, 0.5f, 0, 0},    {1, 0, 0, 0},
    {0, 0, 0, 1},    {0.5f, 0, 0, 1},    {1, 0, 0, 1},
    {0, 1, 1, 0},    {0, 0.5f, 1, 0},    {0, 0, 1, 0},
    {0, 0, 1, 1},
    // clang-format on
}};

}  // namespace

void SetAnchor(Engine::RectTransform& rect, AnchorType type) {
    // The enum's value is the row number, so enumerators and rows must keep the same order.
    SetAnchor(rect, PRESETS.at(static_cast<std::size_t>(type)));
}

void SetAnchor(Engine::RectTransform& rect, const Engine::Rect& anchors) {
    rect.SetAnchors(anchors.Min(), anchors.Max());
}

void SetPivot(Engine::RectTransform& rect, PivotType type) {
    // Relies on PivotType listing its points in the order of the first nine rows: RightTop is 6 in
    // both and gives (1, 1).
    rect.SetPivot(PRESETS.at(static_cast<std::size_t>(type)).Min());
}

void SetFullStretch(Engine::RectTransform& rect) {
    SetAnchor(rect, AnchorType::FullStretch);
    // SetAnchor leaves the old size delta and position in place, and either would keep the
    // rectangle off its parent's edges.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

float LookAngle_OnlyYAxis(const Engine::Transform& self, Engine::Vector3 target) {
    const Engine::Vector3 offset = target - self.Position();
    // Passing x first puts zero on +z; an offset of 1 in both x and z gives 45.
    return Engine::Math::Atan2(offset.x, offset.z) * Engine::Math::RAD_TO_DEG;
}

float LookAngle_OnlyYAxis(const Engine::Transform& self, const Engine::Transform& target) {
    return LookAngle_OnlyYAxis(self, target.Position());
}

void LookAt_OnlyYAxis(Engine::Transform& self, Engine::Vector3 target) {
    self.SetEulerAngles({0, LookAngle_OnlyYAxis(self, target), 0});
}

void LookAt_OnlyYAxis(Engine::Transform& self, const Engine::Transform& target) {
    LookAt_OnlyYAxis(self, target.Position());
}

}  // namespace Quillane::TransformExtensions
