#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Packs small pictures into shared pages, so that drawing many of them takes few batches.
class SpriteAtlas {
public:
    /// A screen draws a few pictures from each of many pages, and every page it touches is held whole: small pages
    /// hold little that is not drawn. Larger pictures get a texture of their own, of just their size.
    static constexpr int PAGE_SIZE = 512;
    static constexpr int LARGEST_SIDE = 240;

    /// Gives the picture a place in a page, whose copy on the graphics card paints it from `picture` whenever the page
    /// is sent there; nothing of it is kept in memory. Gives nothing when a side is longer than LARGEST_SIDE.
    /// `painted`, the picture's pixels when the caller has them already, serve the first sending instead, and are
    /// then let go: rasterising a drawing costs far more than the copy.
    std::optional<Sprite::Region> Pack(std::shared_ptr<const Texture> picture, std::optional<Bitmap> painted = {});
    /// The same for pixels that nothing could paint again, and that the page therefore keeps.
    std::optional<Sprite::Region> Pack(const Bitmap& picture);
    /// Notes a sprite that has been loaded, and so is likely to be drawn one day.
    void Expect(const Asset<Sprite>& sprite) { _expected.emplace_back(sprite); }
    /// Packs the next of those and sends it to the graphics card. False when none is left.
    bool PackAhead();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        std::shared_ptr<Texture> page;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);
    std::optional<Sprite::Region> Place(int width, int height, std::function<Bitmap()> paint);

    std::vector<Shelf> _shelves;
    std::deque<std::weak_ptr<const Sprite>> _expected;
};

}  // namespace Engine
