/*
 * Pictures are packed as rows of slots into shared page textures, each slot widened by a margin of
 * repeated edge pixels. Both Pack overloads end in Place, which asks ShelfFor for a row with room,
 * hands the page a painter for the slot and returns the inner rectangle as texture coordinates.
 * PackAhead does this work early for sprites noted beforehand. Slots are handed out left to right
 * and never given back.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr int MIP_LEVELS = 3;
/// One texel of the smallest mip level: pictures this far apart never bleed into each other.
constexpr int MARGIN = 1 << MIP_LEVELS;

// Rounds up to whole margins and adds one on either side: 30 gives 32 + 16 = 48, and 240 gives
// 256, so two of the largest fit side by side. Slot corners thus stay on multiples of 8, as
// Texture::Update asks of a page with mip levels.
int SlotSide(int side) {
    return (side + MARGIN - 1) / MARGIN * MARGIN + 2 * MARGIN;
}

/// The picture in its slot, with its edge pixels repeated outwards as a clamped texture's would be.
Bitmap WithMargin(const Bitmap& picture) {
    const int width = picture.Width();
    Bitmap slot = Bitmap::ForOverwrite(SlotSide(width), SlotSide(picture.Height()));
    for (int y = 0; y < slot.Height(); ++y) {
        const Color32* row = &picture.At(0, std::clamp(y - MARGIN, 0, picture.Height() - 1));
        Color32* out = &slot.At(0, y);
        std::fill_n(out, MARGIN, row[0]);
        std::copy_n(row, width, out + MARGIN);
        std::fill(out + MARGIN + width, out + slot.Width(), row[width - 1]);
    }
    return slot;
}

}  // namespace

// The size is read first, because the painter takes `picture` over and arguments have no fixed
// order of evaluation.
std::optional<Sprite::Region> SpriteAtlas::Pack(std::shared_ptr<const Texture> picture, std::optional<Bitmap> painted) {
    const int width = picture->Width();
    const int height = picture->Height();
    // Shared, since a function that paints must be copyable; whichever copy paints first takes the pixels.
    auto first = std::make_shared<std::optional<Bitmap>>(std::move(painted));
    return Place(width, height, [picture = std::move(picture), first] {
        if (!*first) return WithMargin(picture->Paint());
        const Bitmap pixels = std::move(**first);
        // Emptied for all copies of the painter, so a later sending paints from `picture`.
        first->reset();
        return WithMargin(pixels);
    });
}

std::optional<Sprite::Region> SpriteAtlas::Pack(const Bitmap& picture) {
    if (std::max(picture.Width(), picture.Height()) > LARGEST_SIDE) return std::nullopt;
    Bitmap slot = WithMargin(picture);
    // Returns a copy each time, since the page may ask again.
    return Place(picture.Width(), picture.Height(), [slot = std::move(slot)] { return slot; });
}

std::optional<Sprite::Region> SpriteAtlas::Place(int width, int height, std::function<Bitmap()> paint) {
    if (std::max(width, height) > LARGEST_SIDE) return std::nullopt;
    Shelf& shelf = ShelfFor(SlotSide(width), SlotSide(height));

    const auto toUv = [](int texels) { return static_cast<float>(texels) / PAGE_SIZE; };
    // Must come before `used` moves on. With `used` at 48, a picture 30 wide starts at (48 + 8) /
    // 512 and spans 30 / 512, margin left out.
    const Rect uv{toUv(shelf.used + MARGIN), toUv(shelf.y + MARGIN), toUv(width), toUv(height)};
    const int left = std::exchange(shelf.used, shelf.used + SlotSide(width));
    shelf.page->Update(left, shelf.y, std::move(paint));
    return Sprite::Region{shelf.page, uv};
}

// True means that an entry was taken off, even if its sprite was already gone.
bool SpriteAtlas::PackAhead() {
    if (_expected.empty()) return false;
    if (const auto sprite = _expected.front().lock()) sprite->GetRegion().texture->Bind();
    _expected.pop_front();
    return true;
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        // A slot 48 high accepts shelves from 48 to 72, which limits the height wasted above it.
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (snug && shelf.used + width <= PAGE_SIZE) return shelf;
    }
    // New shelves open only on the newest page; older pages still fill the shelves they have.
    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        const int top = last.y + last.height;
        if (top + height <= PAGE_SIZE) return _shelves.emplace_back(Shelf{last.page, top, height});
    }
    auto page = std::make_shared<Texture>(PAGE_SIZE, PAGE_SIZE, TextureOptions{.mipLevels = MIP_LEVELS});
    return _shelves.emplace_back(Shelf{std::move(page), 0, height});
}

}  // namespace Engine
