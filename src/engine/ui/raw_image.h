#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Camera;
class Texture;

/// Part of a texture stretched over the rectangle: a repeating pattern, or what a camera sees.
class RawImage : public Graphic {
public:
    const Asset<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(const Asset<const Texture>& texture) { Change(_texture, texture); }
    /// In widths and heights of the texture, which repeats outside 0..1.
    const Rect& UvRect() const { return _uv; }
    void SetUvRect(const Rect& uv) { Change(_uv, uv); }

private:
    void BuildMesh(UIMesh& mesh) override;

    Asset<const Texture> _texture;
    OptionalRef<Camera> _camera;
    Rect _uv{0, 0, 1, 1};
    float _tile = 0;

    ENGINE_COMPONENT(RawImage, Graphic, _texture, _camera, _uv, _tile)
};

}  // namespace Engine
