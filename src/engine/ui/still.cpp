#include "engine/ui/still.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/render_world.h"
#include "engine/scene/register.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace Engine {

/// A picture that is drawn into once, and then only shown.
class StillPicture final : public Texture {
public:
    StillPicture(int width, int height) : Texture(width, height, OPTIONS) {}

    /// False until drawn, and again once the graphics card has let it go.
    bool IsDrawn() const { return _surface && _surface->Alive(); }

    void Draw(Vector2Int low, const DrawList& triangles) {
        if (!IsDrawn()) _surface = std::make_unique<Gl::Framebuffer>(Width(), Height(), OPTIONS);
        Global<RenderWorld>().DrawFlatInto(*_surface, low, triangles);
        Hold(Bytes());
    }

    const Bitmap& Pixels() const override {
        _readBack = ReadBack();
        return _readBack;
    }
    /// The pixels as drawn, of which nothing is kept.
    Bitmap ReadBack() const { return _surface ? _surface->Read() : Bitmap(Width(), Height()); }
    void Bind() const override {
        if (!_surface) return;
        _surface->Picture().Bind();
        Hold(Bytes());
    }
    void Release() const override {
        _surface.reset();
        _readBack = {};
        Unlist();
    }

private:
    static constexpr TextureOptions OPTIONS{.isTexelForTexel = true};

    std::size_t Bytes() const { return static_cast<std::size_t>(Width()) * Height() * 4; }

    mutable std::unique_ptr<Gl::Framebuffer> _surface;
    mutable Bitmap _readBack;
};

namespace {

/// The picture is shown in square cells of this many pixels, only where something below drew: most of a picture's
/// rectangle may be clear, and a clear pixel costs as much as any. Each rectangle costs about as much as a few thousand
/// pixels, so the cells are not made smaller.
constexpr int CELL = 32;

enum class ECell : std::uint8_t { Clear, Shown, Opaque };

/// A grid of cells over `size` pixels from `low`: those that one of the quadrilaterals touches are shown, and of
/// those, the ones whose every pixel in `picture` hides what is behind it are opaque.
struct Cells {
    Vector2Int count;
    Vector2Int size;
    std::vector<ECell> cells;

    Cells(const std::vector<DrawVertex>& corners, Vector2Int low, const Bitmap& picture)
        : count((Vector2Int(picture.Width(), picture.Height()) + CELL - 1) / CELL),
          size(picture.Width(), picture.Height()),
          cells(static_cast<std::size_t>(count.x) * count.y, ECell::Clear) {
        for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) {
            Vector2 least(corners[i].position);
            Vector2 most(corners[i].position);
            for (std::size_t j = i + 1; j < i + 4; ++j) {
                least = glm::min(least, Vector2(corners[j].position));
                most = glm::max(most, Vector2(corners[j].position));
            }
            const Vector2Int first =
                glm::clamp(Vector2Int(glm::floor(least - Vector2(low))) / CELL, Vector2Int(0), count - 1);
            const Vector2Int last =
                glm::clamp(Vector2Int(glm::ceil(most - Vector2(low)) - 1.0f) / CELL, Vector2Int(0), count - 1);
            for (int y = first.y; y <= last.y; ++y) {
                for (int x = first.x; x <= last.x; ++x) At(x, y) = ECell::Shown;
            }
        }
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                if (At(x, y) == ECell::Shown && IsOpaque(picture, Vector2Int(x, y) * CELL)) At(x, y) = ECell::Opaque;
            }
        }
    }

    ECell& At(int x, int y) { return cells[static_cast<std::size_t>(y) * count.x + x]; }

    bool IsOpaque(const Bitmap& picture, Vector2Int from) const {
        const Vector2Int to = glm::min(from + CELL, size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                if (picture.At(x, y).a != 255) return false;
            }
        }
        return true;
    }

    /// Rectangles that cover the cells of one kind and no other, in pixels; rows of cells that cover the same columns
    /// as the row below are joined to it.
    std::vector<Rect> Runs(ECell kind) {
        std::vector<Rect> parts;
        std::vector<Rect> below;
        const auto right = [&](int column) { return static_cast<float>(std::min((column + 1) * CELL, size.x)); };
        for (int row = 0; row < count.y; ++row) {
            std::vector<Rect> runs;
            for (int column = 0; column < count.x; ++column) {
                if (At(column, row) != kind) continue;
                const auto left = static_cast<float>(column * CELL);
                if (!runs.empty() && runs.back().x + runs.back().width == left) {
                    runs.back().width = right(column) - runs.back().x;
                } else {
                    runs.push_back({left, static_cast<float>(row * CELL), right(column) - left, 0});
                }
            }
            const auto top = static_cast<float>(std::min((row + 1) * CELL, size.y));
            const auto sameColumns = [](const Rect& a, const Rect& b) { return a.x == b.x && a.width == b.width; };
            for (Rect& run : runs) {
                const auto same = std::ranges::find_if(below, [&](const Rect& r) { return sameColumns(r, run); });
                if (same != below.end()) run.y = same->y;
                run.height = top - run.y;
            }
            for (const Rect& r : below) {
                if (std::ranges::none_of(runs, [&](const Rect& run) { return sameColumns(r, run); }))
                    parts.push_back(r);
            }
            below = std::move(runs);
        }
        parts.insert(parts.end(), below.begin(), below.end());
        return parts;
    }
};

}  // namespace

ENGINE_REGISTER(Still)

Still::Still() = default;

Still::~Still() = default;

bool Still::Refresh() {
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->Root().IsOverlayRoot()) return false;
    const bool hasChanged = _below.UpdateBelow(GetTransform());
    if (hasChanged || !_picture || !_picture->IsDrawn()) MarkMeshStale();
    return true;
}

void Still::BuildMesh(UIMesh& mesh) {
    const DrawList& triangles = _below.Triangles();
    if (triangles.Empty()) return;
    // The picture holds the whole pixels that what is below touches, on the screen.
    const Bounds& bounds = _below.GetBounds();
    const Vector2Int screen = Screen::Size();
    const Vector2Int low = glm::clamp(Vector2Int(glm::floor(Vector2(bounds.min))), Vector2Int(0), screen);
    const Vector2Int high = glm::clamp(Vector2Int(glm::ceil(Vector2(bounds.max))), Vector2Int(0), screen);
    const Vector2Int size = high - low;
    if (size.x <= 0 || size.y <= 0) return;

    if (!_picture || _picture->Width() != size.x || _picture->Height() != size.y) {
        _picture = std::make_shared<StillPicture>(size.x, size.y);
    }
    _picture->Draw(low, triangles);
    ++_drawCount;

    mesh.state.texture = _picture;
    const Matrix4 toLocal = glm::inverse(GetTransform().WorldMatrix());
    const Vector2 whole(size);
    const auto corner = [&](Vector2 at) {
        return DrawVertex{.position = Vector3(toLocal * Vector4(Vector2(low) + at, 0, 1)),
                          .uv = at / whole,
                          .color = Color32(GetColor())};
    };
    // Where the picture hides what is behind it, it need not be blended; a rasteriser may even leave out what it
    // covers.
    Cells cells(triangles.Vertices(), low, _picture->ReadBack());
    const auto add = [&](ECell kind) {
        for (const Rect& part : cells.Runs(kind)) {
            mesh.AddQuad(corner(part.Min()), corner({part.x, part.y + part.height}), corner(part.Max()),
                         corner({part.x + part.width, part.y}));
        }
    };
    add(ECell::Opaque);
    mesh.opaqueCorners = mesh.corners.size();
    add(ECell::Shown);
}

}  // namespace Engine
