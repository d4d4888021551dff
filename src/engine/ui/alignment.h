#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace Engine {

class ContentNode;

/// Where something smaller sits in a rectangle.
enum class EAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(EAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the free space that goes to the left of the content and above it: 0, 0.5 or 1 each.
Vector2 LeadingShare(EAlignment alignment);

/// Margins inside a rectangle. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets FromContent(const ContentNode& node);
    Vector2 Total() const { return {left + right, top + bottom}; }
    /// The size of the result is negative where the margins overlap.
    Rect Shrink(const Rect& rect) const;
    bool operator==(const Insets&) const = default;
};

}  // namespace Engine
