#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Puts its children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(EAlignment::Top) {}

    Vector2 CellSize() const { return _cell; }
    Vector2 Spacing() const { return _spacing; }
    /// 0 takes as many as fit the width.
    void SetColumnCount(int columns);

private:
    float ContentSize(int axis) const override;
    void Arrange(int axis) override;
    int ColumnCount() const;

    Vector2 _cell{100};
    Vector2 _spacing{0};
    int _columns = 0;

    ENGINE_COMPONENT(GridLayout, LayoutGroup, _cell, _spacing, _columns)
};

}  // namespace Engine
