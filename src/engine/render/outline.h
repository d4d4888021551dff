#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A switch for the outlines of the mesh renderers on and below its object: they are outlined while it is enabled.
class Outline : public Component {
private:
    void Awake() override { Apply(IsEnabled()); }
    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }
    void Apply(bool isOutlined) const;

    ENGINE_COMPONENT(Outline, Component)
};

}  // namespace Engine
