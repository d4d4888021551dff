#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

/// A wall across the way into a locked zone, which knows the level that opens it.
class Obstacle : public Engine::Component {
public:
    /// The obstacle that owns the collider, or null.
    static Obstacle* Identify(Engine::Collider* col);

    /// -1 until it has started, and for a zone that the table lacks.
    int RequireLevel() const { return _requireLevel; }

private:
    void Start() override;

    Engine::OptionalRef<Engine::Collider> _col;
    int _id = -1;  ///< Of the zone.
    int _requireLevel = -1;

    ENGINE_COMPONENT(Obstacle, Engine::Component, _col, _id)
};

}  // namespace Tarnwick
