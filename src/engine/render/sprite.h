#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset.h"

namespace Engine {

class Texture;
struct ResourceFile;

/// The margins of a picture that keep their size when it is stretched, in its own pixels.
struct SpriteBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture with a native size and an optional nine-slice border, which an SVG file gives on its root element as
/// `data-border="left top right bottom"`. Small sprites share atlas pages.
class Sprite {
public:
    /// Where a sprite's pixels are found.
    struct Region {
        std::shared_ptr<const Texture> texture;
        Rect uv;
        /// For a large picture that is mostly clear, the parts that hold all that can be seen of it, as shares of its
        /// size from its lower left corner; otherwise none, and the whole is drawn.
        std::vector<Rect> shownParts;
        bool isOpaque = false;  ///< Whether every pixel of the picture is.
    };

    static constexpr std::string_view EXTENSIONS[] = {".svg", ".png"};
    static Asset<Sprite> Load(const ResourceFile& file);

    /// `size` is the size that it is laid out at, when the picture holds more or fewer pixels than that.
    explicit Sprite(std::shared_ptr<const Texture> picture, SpriteBorder border = {},
                    std::optional<Vector2> size = std::nullopt);

    /// The native size in pixels, in which its border is given too; its picture may have another.
    Vector2 Size() const { return _size; }
    const SpriteBorder& Border() const { return _border; }
    /// The picture as a texture of its own, outside any atlas.
    const std::shared_ptr<const Texture>& Picture() const { return _picture; }
    /// Gives the picture its place in an atlas page on the first call, so ask only in order to draw. The page paints it
    /// whenever it is sent to the graphics card; no copy of its pixels is kept.
    const Region& GetRegion() const;

private:
    std::shared_ptr<const Texture> _picture;
    SpriteBorder _border;
    Vector2 _size;
    mutable std::optional<Region> _region;
};

}  // namespace Engine
