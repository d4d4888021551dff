#pragma once

#include <map>
#include <string>

#include "modelling/mesh.h"
#include "modelling/recipe.h"

namespace Scenery {

using Modelling::Mesh;
using Modelling::Recipe;
using Modelling::Vertex;

/// The colours that a prop's parts may name.
using NamedColors = std::map<std::string, glm::vec3>;

/// A colour given by name or in hexadecimal.
glm::vec3 ReadColor(const Recipe& recipe, const NamedColors& names);

/// The painted shape that a part describes, at the origin.
Mesh BuildShape(const Recipe& part, const NamedColors& names);

/// Sizes, turns and moves a part's mesh, then makes the copies that the part asks for.
Mesh Arrange(Mesh mesh, const Recipe& part);

}  // namespace Scenery
