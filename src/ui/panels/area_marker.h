#pragma once

#include "session/pools/ui_pool_object.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Tarnwick {

/// A sector on the ground that shows where a breath hurts. Its radius is its scale.
class AreaMarker : public UIPoolObject {
public:
    AreaMarker() { _type = EUIPoolType::Pool_AreaMarker; }

    /// Opens the sector to that many degrees, centred on the parent's forward direction.
    void SetAngle(float degree);
    /// Centres it on that yaw from the parent's forward direction.
    void Rotate(float degree);

private:
    Engine::Ref<Engine::Image> _fillImg;
    float _angle = 0;

    ENGINE_COMPONENT(AreaMarker, UIPoolObject, _fillImg)
};

}  // namespace Tarnwick
