#pragma once

#include "engine/scene/rect_transform.h"
#include "foundation/scene/transform_extensions.h"

namespace Tarnwick {

/// Hangs a rectangle `x` from the middle of its parent's left edge. Its height stays.
inline void PlaceFromLeft(Engine::RectTransform& rect, float x, float width) {
    const float height = rect.Size().y;
    Quillane::TransformExtensions::SetAnchor(rect, Quillane::AnchorType::LeftMiddle);
    Quillane::TransformExtensions::SetPivot(rect, Quillane::PivotType::LeftMiddle);
    rect.SetAnchoredPosition({x, 0.0f});
    rect.SetSize({width, height});
}

}  // namespace Tarnwick
