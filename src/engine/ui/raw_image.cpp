/*
 * Draws one textured rectangle; a camera's target takes precedence over the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/camera.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(RawImage)

void RawImage::BuildMesh(UIMesh& mesh) {
    mesh.state.texture = _camera ? _camera->TargetTexture() : _texture;
    const Rect rect = LocalRect();
    Rect uv = _uv;
    if (const Texture* texture = mesh.state.texture.get(); texture && _tile > 0) {
        // The height follows the texture's aspect: a 200 by 100 rectangle with tile 50 and a 64 by
        // 32 texture repeats 4 times each way.
        uv.width = rect.width / _tile;
        uv.height = rect.height / _tile * static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    }
    mesh.AddRect(rect, uv, {.color = GetColor()});
}

}  // namespace Engine
