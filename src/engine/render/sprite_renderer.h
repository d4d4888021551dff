#pragma once

#include <array>
#include <optional>

#include "engine/render/flat_renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in its object's x-y plane. Turn the object 90 degrees about x to lay it on the ground.
class SpriteRenderer : public FlatRenderer {
public:
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// In the object's units; unless set, the sprite's native size.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }
    /// Where the object stands on the sprite, from its lower left (0) to its upper right (1).
    Vector2 Pivot() const { return _pivot; }
    /// Whether it is drawn facing the camera, rather than in its object's plane.
    bool FacesCamera() const { return _faceCamera; }
    /// Whether what stands before it hides it; if not, it is drawn over the field, as a mark over a head is.
    bool IsDepthTested() const { return _depthTest; }

    /// Its corners in the world as a camera with this view draws them: lower left, lower right, upper right, upper
    /// left.
    std::array<Vector3, 4> WorldCorners(const CameraView& view) const;

    Bounds DrawBounds() const override;
    void Draw(const CameraView& view, DrawList& list) override;

private:
    Asset<Sprite> _sprite;
    Color _color;
    std::optional<Vector2> _size;
    Vector2 _pivot{0.5f};
    BlendMode _blend = BlendMode::Alpha;
    bool _faceCamera = false;
    bool _depthTest = true;

    ENGINE_COMPONENT(SpriteRenderer, FlatRenderer, _sprite, _color, _size, _pivot, _blend, _faceCamera, _depthTest)
};

}  // namespace Engine
