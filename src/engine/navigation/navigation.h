#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/navigation/tile_baker.h"
#include "engine/scene/component.h"

namespace Engine {

/// Walkable ground, as polygons of local (x, z) points. It is read when enabled, not when it moves.
class NavGround : public Component {
public:
    /// Appends the polygons and the holes as they lie in the world.
    void AppendTo(NavGeometry& geometry) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<GroundPolygon> _polygons;
    std::vector<GroundPolygon> _holes;  ///< Cut out of all ground: lakes, or the inside of a ring of cliffs.

    ENGINE_COMPONENT(NavGround, Component, _polygons, _holes)
};

/// Asks where one can walk. See docs/physics.md.
class Navigation {
public:
    /// The nearest point of the navigation mesh, if one lies within `maxDistance`.
    static std::optional<Vector3> SamplePosition(Vector3 position,
                                                 float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace Engine
