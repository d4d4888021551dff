/*
 * Reads a two-number range from content, and turns a particle's age into the rectangle of the
 * sheet frame it shows.
 */
#include "engine/particles/particle_settings.h"

#include "engine/scene/content_reader.h"

namespace Engine {

FloatRange FloatRange::FromContent(const ContentNode& node) {
    const auto ends = ReadContent<Vector2>(node);
    return {ends.x, ends.y};
}

Rect TextureSheet::Tile(float age) const {
    if (!enabled) return {0, 0, 1, 1};
    const Vector2Int grid = glm::max(tiles, 1);
    const Vector2 count = grid;
    const float progress = Math::Repeat(frameOverTime.Evaluate(age) + startFrame.Evaluate(age), 1);
    const int unwrapped = animation == ESheetAnimation::SingleRow
                              ? Math::FloorToInt(progress * count.x) + grid.x * rowIndex
                              : Math::FloorToInt(progress * count.x * count.y);
    // With 4 by 2 tiles, a progress of 0.6 gives frame 4, cell (0, 1) and the rectangle (0, 0,
    // 0.25, 0.5), since rows count from the top.
    const int frame = unwrapped % (grid.x * grid.y);
    const Vector2 cell = Vector2Int(frame % grid.x, frame / grid.x);
    return {cell.x / count.x, 1 - (cell.y + 1) / count.y, 1 / count.x, 1 / count.y};
}

}  // namespace Engine
