/*
 * Lines children up along one axis and aligns each by itself across it. A length can come from the
 * child, from a share of the group's free space, or from stretching; SizesItself is asked first,
 * so a fitter on the child or on the group wins over sharing.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"
#include "engine/ui/layout/size_fitter.h"

namespace Engine {
namespace {

bool SizesItself(const Component& component, int axis) {
    const auto* fitter = component.GetComponent<SizeFitter>();
    return fitter && fitter->Fits(axis);
}

}  // namespace

ENGINE_REGISTER(LinearLayout)
ENGINE_REGISTER(HorizontalLayout)
ENGINE_REGISTER(VerticalLayout)

void LinearLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    OnFieldsChanged();
}

// Along the line lengths add up, with one gap fewer than members; across it the largest member
// counts.
float LinearLayout::ContentSize(int axis) const {
    const std::vector<RectTransform*> members = Members();
    float size = 0;
    for (const RectTransform* member : members) {
        size = axis == _axis ? size + member->Size()[axis] : std::max(size, member->Size()[axis]);
    }
    return axis == _axis && !members.empty() ? size + _spacing * static_cast<float>(members.size() - 1) : size;
}

void LinearLayout::Arrange(int axis) {
    if (axis == _axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross();
    }
}

void LinearLayout::ArrangeAlong() {
    std::vector<RectTransform*> members = Members();
    if (_reverse) std::ranges::reverse(members);
    // A group fitted to its children has no length of its own to hand out; sharing would make each
    // size depend on the other.
    const bool hasLengthToShare = _share && !SizesItself(*this, _axis);
    const auto takesShare = [&](const RectTransform* member) {
        return hasLengthToShare && !SizesItself(*member, _axis);
    };

    // Starting one gap below zero cancels the gap counted for the first member, so three members
    // get two gaps.
    float fixedLength = -_spacing;
    for (const RectTransform* member : members) {
        fixedLength += _spacing + (takesShare(member) ? 0 : member->Size()[_axis]);
    }
    const auto sharers = static_cast<float>(std::ranges::count_if(members, takesShare));
    // With an inner length of 300, one fixed child of 100 and two gaps of 10, two sharers get (300
    // - 120) / 2 = 90 each. If the fixed part already overflows, they get 0.
    const float share = sharers > 0 ? std::max(0.0f, InnerSize(_axis) - fixedLength) / sharers : 0;

    // When sharers take up all free space, the total equals the inner length and alignment has no
    // effect.
    float start = AlignedStart(_axis, fixedLength + share * sharers);
    for (RectTransform* member : members) {
        const float length = takesShare(member) ? share : member->Size()[_axis];
        Place(*member, _axis, start, length);
        start += length + _spacing;
    }
}

void LinearLayout::ArrangeAcross() {
    const int axis = 1 - _axis;
    // A group that takes its size from its largest child must not feed its own rounding back into that child.
    const float full = SizesItself(*this, axis) ? ContentSize(axis) : InnerSize(axis);
    for (RectTransform* member : Members()) {
        const float length = _stretch && !SizesItself(*member, axis) ? full : member->Size()[axis];
        Place(*member, axis, AlignedStart(axis, length), length);
    }
}

}  // namespace Engine
