#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// A picture is surveyed in square cells of this many pixels. Each rectangle drawn costs a rasteriser on the processor
/// about as much as a few thousand pixels, so the cells are not made smaller.
constexpr int CELL = 32;
/// How far around a pixel its colour reaches on the screen, through filtering and the coarser mip levels.
constexpr int REACH = 4;
/// Smaller pictures are cheap to draw whole.
constexpr int LEAST_SIDE = 128;
constexpr float MOST_SHOWN = 0.8f;

/// Whether anything in the box from `low` to `high`, both included, can be seen.
bool ShowsAny(const Bitmap& pixels, Vector2Int low, Vector2Int high) {
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (pixels.At(x, y).a != 0) return true;
        }
    }
    return false;
}

/// Every clear pixel that is drawn costs as much as any other, and a rasteriser that runs on the processor pays for
/// each. Rays, glows and figures leave much of their rectangle clear: these are the rectangles of cells that have
/// something to show, as runs along a row of cells that grow upwards while the rows above repeat them.
std::vector<Rect> ShownParts(const Bitmap& pixels) {
    const Vector2Int size(pixels.Width(), pixels.Height());
    if (std::min(size.x, size.y) < LEAST_SIDE) return {};

    const Vector2Int cells = (size + CELL - 1) / CELL;
    const auto isShown = [&](int column, int row) {
        const Vector2Int low = glm::max(Vector2Int(column, row) * CELL - REACH, 0);
        const Vector2Int high = glm::min(Vector2Int(column + 1, row + 1) * CELL - 1 + REACH, size - 1);
        return ShowsAny(pixels, low, high);
    };

    struct Run {
        int first, last, bottom, top;
    };
    std::vector<Run> done;
    std::vector<Run> open;
    for (int row = 0; row < cells.y; ++row) {
        std::vector<Run> runs;
        for (int column = 0; column < cells.x; ++column) {
            if (!isShown(column, row)) continue;
            if (!runs.empty() && runs.back().last == column - 1) {
                runs.back().last = column;
            } else {
                runs.push_back({column, column, row, row + 1});
            }
        }
        for (Run& run : runs) {
            const auto same = std::ranges::find_if(
                open, [&](const Run& below) { return below.first == run.first && below.last == run.last; });
            if (same != open.end()) run.bottom = same->bottom;
        }
        for (const Run& below : open) {
            const auto goesOn = [&](const Run& run) { return run.first == below.first && run.last == below.last; };
            if (std::ranges::none_of(runs, goesOn)) done.push_back(below);
        }
        open = std::move(runs);
    }
    done.insert(done.end(), open.begin(), open.end());

    std::vector<Rect> parts;
    float shownArea = 0;
    const Vector2 whole(size);
    for (const Run& run : done) {
        const Vector2 low = Vector2(run.first, run.bottom) * static_cast<float>(CELL);
        const Vector2 high = glm::min(Vector2(run.last + 1, run.top) * static_cast<float>(CELL), whole);
        parts.push_back(Rect::FromCorners(low / whole, high / whole));
        shownArea += parts.back().width * parts.back().height;
    }
    if (shownArea > MOST_SHOWN) parts.clear();
    return parts;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const Texture> picture, SpriteBorder border, std::optional<Vector2> size)
    : _picture(std::move(picture)),
      _border(border),
      _size(size.value_or(Vector2(_picture->Width(), _picture->Height()))) {}

const Sprite::Region& Sprite::GetRegion() const {
    if (!_region) {
        // Painted here to learn its shape, and sent to the graphics card the first time instead of being painted
        // again; neither the atlas nor the picture keeps these pixels after that.
        Bitmap pixels = _picture->Paint();
        std::vector<Rect> shownParts = ShownParts(pixels);
        const bool isOpaque = !pixels.Pixels().empty() &&
                              std::ranges::all_of(pixels.Pixels(), [](Color32 pixel) { return pixel.a == 255; });
        if (std::max(pixels.Width(), pixels.Height()) <= SpriteAtlas::LARGEST_SIDE) {
            _region = Global<SpriteAtlas>().Pack(_picture, std::move(pixels)).value_or(Region{_picture, {0, 0, 1, 1}});
        } else {
            _picture->Offer(std::move(pixels));
            _region = Region{_picture, {0, 0, 1, 1}};
        }
        _region->shownParts = std::move(shownParts);
        _region->isOpaque = isOpaque;
    }
    return *_region;
}

}  // namespace Engine
