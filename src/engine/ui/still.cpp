#include "engine/ui/still.h"

#include <algorithm>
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
        _readBack = _surface ? _surface->Read() : Bitmap(Width(), Height());
        return _readBack;
    }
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

/// Rectangles, in pixels from `low`, that cover every cell that one of the quadrilaterals touches, and no other; rows
/// of cells that cover the same columns as the row below are joined to it.
std::vector<Rect> CellsTouched(const std::vector<DrawVertex>& corners, Vector2Int low, Vector2Int size) {
    const Vector2Int cells = (size + CELL - 1) / CELL;
    std::vector<bool> isTouched(static_cast<std::size_t>(cells.x) * cells.y);
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) {
        Vector2 least(corners[i].position), most(corners[i].position);
        for (std::size_t j = i + 1; j < i + 4; ++j) {
            least = glm::min(least, Vector2(corners[j].position));
            most = glm::max(most, Vector2(corners[j].position));
        }
        const Vector2Int first =
            glm::clamp(Vector2Int(glm::floor(least - Vector2(low))) / CELL, Vector2Int(0), cells - 1);
        const Vector2Int last =
            glm::clamp(Vector2Int(glm::ceil(most - Vector2(low)) - 1.0f) / CELL, Vector2Int(0), cells - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) isTouched[static_cast<std::size_t>(y) * cells.x + x] = true;
        }
    }

    std::vector<Rect> parts;
    std::vector<Rect> below;
    for (int row = 0; row < cells.y; ++row) {
        std::vector<Rect> runs;
        for (int column = 0; column < cells.x; ++column) {
            if (!isTouched[static_cast<std::size_t>(row) * cells.x + column]) continue;
            const float left = static_cast<float>(column * CELL);
            if (!runs.empty() && runs.back().x + runs.back().width == left) {
                runs.back().width = static_cast<float>(std::min((column + 1) * CELL, size.x)) - runs.back().x;
            } else {
                runs.push_back({left, static_cast<float>(row * CELL),
                                static_cast<float>(std::min((column + 1) * CELL, size.x)) - left, 0});
            }
        }
        const float top = static_cast<float>(std::min((row + 1) * CELL, size.y));
        for (Rect& run : runs) {
            const auto same =
                std::ranges::find_if(below, [&](const Rect& r) { return r.x == run.x && r.width == run.width; });
            if (same != below.end()) run.y = same->y;
            run.height = top - run.y;
        }
        for (const Rect& r : below) {
            if (std::ranges::none_of(runs, [&](const Rect& run) { return run.x == r.x && run.width == r.width; })) {
                parts.push_back(r);
            }
        }
        below = std::move(runs);
    }
    parts.insert(parts.end(), below.begin(), below.end());
    return parts;
}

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
    for (const Rect& part : CellsTouched(triangles.Vertices(), low, size)) {
        mesh.AddQuad(corner(part.Min()), corner({part.x, part.y + part.height}), corner(part.Max()),
                     corner({part.x + part.width, part.y}));
    }
}

}  // namespace Engine
