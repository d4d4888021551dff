/*
 * Turns alignments and margins from content into the numbers that place something inside a
 * rectangle.
 */
#include "engine/ui/alignment.h"

#include "engine/core/content_node.h"

namespace Engine {

Vector2 LeadingShare(EAlignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum listing rows of three from the top left: BottomLeft is 6, giving {0, 2}
    // and then {0, 1}.
    return Vector2(index % 3, index / 3) * 0.5f;
}

Insets Insets::FromContent(const ContentNode& node) {
    if (node.IsScalar()) return {node.AsFloat(), node.AsFloat(), node.AsFloat(), node.AsFloat()};
    const auto& items = node.Items();
    if (items.size() != 2 && items.size() != 4) node.Fail("expected one number, or a list of two or four");
    // The index wraps round a short list: [8, 4] gives left 8, top 4, right 8, bottom 4.
    const auto side = [&](std::size_t index) { return items[index % items.size()].AsFloat(); };
    return {side(0), side(1), side(2), side(3)};
}

Rect Insets::Shrink(const Rect& rect) const {
    return Rect::FromCorners(rect.Min() + Vector2(left, bottom), rect.Max() - Vector2(right, top));
}

}  // namespace Engine
