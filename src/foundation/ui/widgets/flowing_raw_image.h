#pragma once

#include "engine/scene/component.h"

namespace Engine {
class RawImage;
}

namespace Quillane {

/// Scrolls a raw image's repeating texture without end.
class FlowingRawImage : public Engine::Component {
private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::RawImage> _rawImage;
    float _flowingSpeed_X = -0.1f;  ///< In texture widths per second.
    float _flowingSpeed_Y = 0.1f;
    Engine::Rect _uvRect;

    ENGINE_COMPONENT(FlowingRawImage, Engine::Component, _rawImage, _flowingSpeed_X, _flowingSpeed_Y)
};

}  // namespace Quillane
