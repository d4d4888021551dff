/*
 * Derives rows and columns from a child's index, so both axes share one formula: with 3 columns,
 * child 7 lands in column 1 of row 2. The column count comes from the field or, if that is not
 * positive, from the inner width.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(GridLayout)

void GridLayout::SetColumnCount(int columns) {
    _columns = columns;
    OnFieldsChanged();
}

int GridLayout::ColumnCount() const {
    if (_columns > 0) return _columns;
    constexpr float ROUNDING = 0.01f;
    // The last column needs no gap, hence the extra spacing: a width of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3.
    return std::max(1, Math::FloorToInt((InnerSize(0) + _spacing.x + ROUNDING) / (_cell.x + _spacing.x)));
}

float GridLayout::ContentSize(int axis) const {
    const int count = static_cast<int>(Members().size());
    if (count == 0) return 0;
    const int columns = std::min(count, ColumnCount());
    const int cells = axis == 0 ? columns : (count + columns - 1) / columns;
    return static_cast<float>(cells) * (_cell[axis] + _spacing[axis]) - _spacing[axis];
}

void GridLayout::Arrange(int axis) {
    const int columns = ColumnCount();
    const float start = AlignedStart(axis, ContentSize(axis));
    int index = 0;
    for (RectTransform* member : Members()) {
        const int cell = axis == 0 ? index % columns : index / columns;
        Place(*member, axis, start + static_cast<float>(cell) * (_cell[axis] + _spacing[axis]), _cell[axis]);
        ++index;
    }
}

}  // namespace Engine
