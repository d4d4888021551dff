#pragma once

#include <vector>

#include "modelling/mesh.h"

/// White primitives with outward normals, to be painted, placed and appended to a mesh.
namespace Modelling {

/// A smooth surface through rows of equally many vertices. It faces along cross(next row, next column).
Mesh Grid(const std::vector<std::vector<Vertex>>& rows);

/// A smooth solid of revolution about y. The profile is (radius, height) from the bottom up; a radius of 0 closes it.
Mesh Lathe(const std::vector<glm::vec2>& profile, int sides);

/// Centred on the origin, with its poles on y.
Mesh Ellipsoid(glm::vec3 radii, int sides = 8, int rings = 5);

/// Stands on the origin, with flat caps. A top radius of 0 makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides = 8);

/// Centred on the origin, with flat faces. A bevel cuts every edge back by that distance.
Mesh Box(glm::vec3 size, float bevel = 0);

/// One station of a tube.
struct TubePoint {
    glm::vec3 position;
    float radius;
};

/// A smooth hose through the points. An end is open unless its radius is 0.
Mesh Tube(const std::vector<TubePoint>& points, int sides = 6);

}  // namespace Modelling
