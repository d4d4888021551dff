/*
 * Scrolls the image by shifting its UV rectangle every frame from its starting place.
 */
#include "foundation/ui/widgets/flowing_raw_image.h"

#include "engine/engine.h"
#include "engine/ui/raw_image.h"

namespace Quillane {

ENGINE_REGISTER(FlowingRawImage)

void FlowingRawImage::Start() {
    if (_rawImage) {
        _uvRect = _rawImage->UvRect();
    }
}

void FlowingRawImage::Update() {
    if (_rawImage) {
        // Scaled by the frame's time: at -0.1, ten seconds shift it by one width.
        _uvRect.x += _flowingSpeed_X * Engine::Time::Delta();
        _uvRect.y += _flowingSpeed_Y * Engine::Time::Delta();
        _rawImage->SetUvRect(_uvRect);
    }
}

}  // namespace Quillane
