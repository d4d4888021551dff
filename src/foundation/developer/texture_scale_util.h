#pragma once

namespace Engine {
class Texture;
}

namespace Quillane::TextureScaleUtil {

/// Resizes the texture in place, by point or bilinear sampling. The rows are shared out among one thread per processor,
/// all of which have ended when this returns. A missing texture or a size below 1 is logged and refused.
void ChangeScale(Engine::Texture* texture, int width, int height, bool useBilinear);

}  // namespace Quillane::TextureScaleUtil
