#pragma once

#include "engine/render/flat_renderer.h"

namespace Engine {

/// A soft oval on the ground under its object. It turns and scales with the object, and shrinks as the object rises.
class BlobShadow : public FlatRenderer {
public:
    BlobShadow() { _order = SHADOW_ORDER; }

    Bounds DrawBounds() const override;
    void Draw(const CameraView& view, DrawList& list) override;

private:
    Vector3 Center() const;
    Vector2 Reach() const;

    Vector2 _size{2.0f};  ///< Across and along the object, in its units.
    Vector2 _offset{};    ///< To its right and ahead of it, in its units.
    Color _color{0.10f, 0.12f, 0.28f, 0.36f};
    bool _onGround = true;  ///< At y = 0 in the world; otherwise at the object's own height.

    ENGINE_COMPONENT(BlobShadow, FlatRenderer, _size, _offset, _color, _onGround)
};

}  // namespace Engine
