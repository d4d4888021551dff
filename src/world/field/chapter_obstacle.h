#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// A trigger at the end of the map that promises more to come.
class ChapterObstacle : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr std::string_view MSG_STR = "Coming Soon";

    Engine::LayerMask HeardLayers() const override { return Engine::Layers::Mask({"Player"}); }
    void OnTriggerEnter(Engine::Collider* other) override;

    ENGINE_COMPONENT(ChapterObstacle, Engine::Component)
};

}  // namespace Tarnwick
