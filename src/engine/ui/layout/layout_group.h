#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// A layout that places its active children.
class LayoutGroup : public Layout {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

    /// The size that would just hold the children as they are now, with the padding.
    float PreferredWidth() const { return PreferredSize(0); }
    float PreferredHeight() const { return PreferredSize(1); }
    float PreferredSize(int axis) const { return ContentSize(axis) + _padding.Total()[axis]; }

protected:
    explicit LayoutGroup(EAlignment alignment) : _align(alignment) {}

    virtual float ContentSize(int axis) const = 0;

    std::vector<RectTransform*> Members() const;
    float InnerSize(int axis) const;
    /// Where something of this length starts when aligned, from the left or from the top.
    float AlignedStart(int axis, float length) const;
    static void Place(RectTransform& member, int axis, float start, float length);

private:
    Insets _padding;
    EAlignment _align;

    ENGINE_COMPONENT(LayoutGroup, Layout, _padding, _align)
};

/// Keeps its object out of the parent's layout group.
class LayoutIgnore final : public Component {
    ENGINE_COMPONENT(LayoutIgnore, Component)
};

}  // namespace Engine
