#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Puts its children in a line. They keep their sizes unless told to stretch across the line or to share its length;
/// a size that a child's own `SizeFitter` sets is always kept.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

protected:
    LinearLayout(int axis, EAlignment alignment) : LayoutGroup(alignment), _axis(axis) {}

private:
    float ContentSize(int axis) const override;
    void Arrange(int axis) override;
    void ArrangeAlong();
    void ArrangeAcross();

    int _axis;
    float _spacing = 0;
    bool _stretch = false;
    bool _share = false;
    bool _reverse = false;

    ENGINE_COMPONENT(LinearLayout, LayoutGroup, _spacing, _stretch, _share, _reverse)
};

/// A row, from left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0, EAlignment::Center) {}

    ENGINE_COMPONENT(HorizontalLayout, LinearLayout)
};

/// A column, from the top down.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1, EAlignment::Top) {}

    ENGINE_COMPONENT(VerticalLayout, LinearLayout)
};

}  // namespace Engine
