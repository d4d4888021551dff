/*
 * The sprite's rectangle is laid out around its pivot and turned into one textured quad. Size
 * feeds both DrawBounds and WorldCorners, and Draw joins those corners to the sprite's region of
 * its texture. Draw needs a sprite to be set, while the other methods do without one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer)

namespace {

/// A sprite's corners on the sprite itself, in the order of `WorldCorners`.
constexpr std::array<Vector2, 4> UNIT_CORNERS{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};

}  // namespace

Vector2 SpriteRenderer::Size() const {
    // A sprite of 200 by 100 becomes 2 by 1 units; with neither size nor sprite it is 1 by 1.
    return _size.value_or(_sprite ? _sprite->Size() / PIXELS_PER_UNIT : Vector2(1.0f));
}

Bounds SpriteRenderer::DrawBounds() const {
    if (!_sprite || _color.a <= 0.0f) return {};
    // Distance from the pivot to the farthest corner, which holds however the quad is turned,
    // towards the camera too. Size 2 by 1 with pivot (0.5, 0) at scale 1 reaches (1, 1), so about
    // 1.41.
    const Vector2 reach = Size() * Vector2(GetTransform().WorldScale()) * glm::max(_pivot, 1.0f - _pivot);
    return Bounds::Around(GetTransform().Position(), glm::length(reach));
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners(const CameraView& view) const {
    const Matrix4& world = GetTransform().WorldMatrix();
    const Vector3 scale = GetTransform().WorldScale();
    // The matrix columns already carry the object's scale; the camera's axes do not, so it is
    // multiplied in.
    const Vector3 right = _faceCamera ? view.right * scale.x : Vector3(world[0]);
    const Vector3 up = _faceCamera ? view.up * scale.y : Vector3(world[1]);
    std::array<Vector3, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 local = (UNIT_CORNERS[i] - _pivot) * Size();
        corners[i] = Vector3(world[3]) + right * local.x + up * local.y;
    }
    return corners;
}

void SpriteRenderer::Draw(const CameraView& view, DrawList& list) {
    const Sprite::Region& region = _sprite->GetRegion();
    const std::array<Vector3, 4> corners = WorldCorners(view);
    const auto vertex = [&](std::size_t i) {
        return DrawVertex{corners[i], region.uv.Min() + region.uv.Size() * UNIT_CORNERS[i], _color};
    };
    // The corners go in as lower left, upper left, upper right, lower right: the reverse of the
    // turn in WorldCorners.
    list.AddQuads({.texture = region.texture, .blend = _blend, .depthTest = _depthTest},
                  std::array{vertex(0), vertex(3), vertex(2), vertex(1)});
}

}  // namespace Engine
