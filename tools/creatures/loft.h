#pragma once

#include <vector>

#include "creatures/atlas.h"
#include "modelling/mesh.h"

namespace Creatures {

using Modelling::Binding;
using Modelling::Mesh;

/// One cross-section of a loft: an oval with its own radius above and below its widest line.
struct Station {
    float mark;  ///< The name of this place along the loft, in recipes and in the texture. Rises along the loft.
    glm::vec3 center;
    float width;
    float up;
    float down;
    float bone = 0;  ///< An index into the loft's chain of joints; fractions blend two.
};

/// A place on a body where something can be attached.
struct Anchor {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    Binding binding{};
};

/// A smooth symmetric skin through cross-sections that lie along a curve in the middle plane.
struct Loft {
    std::vector<Station> stations;
    std::vector<int> chain;
    /// Below 1 the sections swell from ovals towards boxes.
    float roundness = 1;
    /// When set, every section stands across this direction and not across the curve.
    glm::vec3 axis{0};

    /// The surface at a mark and at an angle in degrees from the back (0) over the right flank to the belly (180).
    Anchor At(float mark, float angle) const;
    /// The mesh, with `steps` rings from one station to the next. Marks map evenly to the region's u.
    Mesh Build(int sides, int steps, const Atlas::Region& region) const;

private:
    Station Interpolate(float index) const;
    glm::vec3 Surface(float index, float angle) const;
    Binding BindingAt(float index) const;
};

}  // namespace Creatures
