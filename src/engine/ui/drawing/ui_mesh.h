#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// The shape of one graphic, in its object's own space.
struct UIMesh {
    DrawState state;
    std::vector<DrawVertex> corners;  ///< Four to a quadrilateral, in order around its edge.
    /// How many of the first corners belong to layers that the rest cover, such as outlines.
    std::size_t underlayCorners = 0;
    /// How many of the first corners hide what lies behind them wholly, in a mesh that is not opaque as a whole.
    std::size_t opaqueCorners = 0;

    /// Covered layers must fade faster than their cover, or they would show through and muddy it.
    static float UnderlayAlpha(float alpha) { return alpha * alpha * alpha; }

    void Clear();
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    /// `style` gives the corners everything but their position and texture coordinates.
    void AddRect(const Rect& rect, const Rect& uv, DrawVertex style);
};

/// Appends to `kept` the parts of the quadrilaterals for which `dot(plane, (position, 1))` is not negative.
void ClipQuads(std::span<const DrawVertex> corners, const Vector4& plane, std::vector<DrawVertex>& kept);

}  // namespace Engine
