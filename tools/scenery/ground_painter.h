#pragma once

#include "scenery/terrain.h"

namespace Scenery {

/// Colours level ground: patches, patterns, paths, shores, and the shade of whatever stands on it.
class GroundPainter {
public:
    GroundPainter(const Terrain& terrain, const std::vector<Placement>& placements);

    glm::vec3 ColorAt(const ZonePlan& zone, glm::vec2 point) const;

private:
    glm::vec3 ZoneColor(const ZonePlan& zone, glm::vec2 point) const;
    float ShadeAt(glm::vec2 point) const;

    const Terrain& _terrain;
    Field _shadow;   ///< Cast by the sun.
    Field _contact;  ///< Gathers at the foot of things.
};

}  // namespace Scenery
