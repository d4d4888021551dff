#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A circle round a moving object, which agents that make room walk round and step out of. The mesh is not cut.
class NavKeepOut : public Component {
public:
    /// In the world: it grows with the object.
    float Radius() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radius = 1.0f;

    ENGINE_COMPONENT(NavKeepOut, Component, _radius)
};

}  // namespace Engine
