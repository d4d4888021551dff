#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Keeps the mesh renderers on and below its object in sight, those carried there later too: while it is enabled,
/// wherever something solid stands between them and the camera, their silhouette is drawn over it. For what the player
/// must never lose: the dinosaur, and the arrow that leads it.
class SeenThrough : public Component {
private:
    void Awake() override { Apply(IsEnabled()); }
    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }
    void Apply(bool isSeenThrough) const;

    ENGINE_COMPONENT(SeenThrough, Component)
};

}  // namespace Engine
