/*
 * Supplies what concrete groups share: which children take part, the space inside the padding, and
 * the conversion from a start measured from the left or top into a child's anchored position.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(LayoutGroup)
ENGINE_REGISTER(LayoutIgnore)

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    OnFieldsChanged();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (Transform* child : GetTransform().Children()) {
        if (!child->GetObject().IsActiveSelf() || child->GetComponent<LayoutIgnore>()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child)) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

// The free space is split by the alignment's share: with padding 10, inner size 200, length 120
// and share 0.5, the start is 10 + 80 * 0.5 = 50.
float LayoutGroup::AlignedStart(int axis, float length) const {
    return (axis == 0 ? _padding.left : _padding.top) + (InnerSize(axis) - length) * LeadingShare(_align)[axis];
}

// Anchored positions grow upwards, so the vertical start is negated: start 30, length 100 and
// pivot 0.5 give -80.
void LayoutGroup::Place(RectTransform& member, int axis, float start, float length) {
    constexpr Vector2 TOP_LEFT{0, 1};
    Vector2 size = member.Size();
    size[axis] = length;
    Vector2 position = member.AnchoredPosition();
    const float pivot = member.Pivot()[axis];
    position[axis] = axis == 0 ? start + length * pivot : -start - length * (1 - pivot);

    // With both anchors at one point, the size delta is the size itself. Settled values are not
    // written again.
    if (member.AnchorMin() != TOP_LEFT || member.AnchorMax() != TOP_LEFT) member.SetAnchors(TOP_LEFT, TOP_LEFT);
    if (member.SizeDelta() != size) member.SetSizeDelta(size);
    if (member.AnchoredPosition() != position) member.SetAnchoredPosition(position);
}

}  // namespace Engine
