#include "engine/render/sprite_renderer.h"

#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer)

Vector2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Size() / PIXELS_PER_UNIT : Vector2(1.0f));
}

Bounds SpriteRenderer::DrawBounds() const {
    if (!_sprite || _color.a <= 0.0f) return {};
    const Vector2 reach = Size() * Vector2(GetTransform().WorldScale()) * glm::max(_pivot, 1.0f - _pivot);
    return Bounds::Around(GetTransform().Position(), glm::length(reach));
}

void SpriteRenderer::Draw(const CameraView& view, DrawList& list) {
    const Matrix4& world = GetTransform().WorldMatrix();
    const Vector3 scale = GetTransform().WorldScale();
    const Vector3 right = _faceCamera ? view.right * scale.x : Vector3(world[0]);
    const Vector3 up = _faceCamera ? view.up * scale.y : Vector3(world[1]);
    const Sprite::Region& region = _sprite->GetRegion();

    const auto corner = [&](float x, float y) {
        const Vector2 local = (Vector2(x, y) - _pivot) * Size();
        return DrawVertex{Vector3(world[3]) + right * local.x + up * local.y,
                          region.uv.Min() + region.uv.Size() * Vector2(x, y), _color};
    };
    list.AddQuads({.texture = region.texture, .blend = _blend, .depthTest = _depthTest},
                  std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace Engine
