#pragma once

#include <map>
#include <string>
#include <vector>

#include "scenery/part.h"

namespace Scenery {

/// A child object of a prop: a model that can move by itself or, without a mesh, a marked point.
struct Piece {
    std::string name;
    glm::vec3 position{0};
    Mesh mesh{};
};

struct Prop {
    Mesh mesh;
    std::vector<Piece> pieces;
    float sway = 0;    ///< How freely the top moves in the wind, 0 to 1.
    float radius = 0;  ///< Of the mesh, seen from above.
    float height = 0;
};

/// Every prop that a set of recipe files describes.
class PropLibrary {
public:
    explicit PropLibrary(const std::vector<Recipe>& files);

    const std::map<std::string, Prop>& All() const { return _props; }
    /// The prop that this node names.
    const Prop& Find(const Recipe& name) const;

private:
    const Recipe& RecipeOf(const Recipe& name) const;
    /// The colours passed in win over the recipe's own.
    Prop Build(const Recipe& recipe, NamedColors colors, int depth) const;
    Mesh BuildParts(const Recipe& parts, const NamedColors& colors, int depth) const;

    std::map<std::string, Recipe> _recipes;
    std::map<std::string, Prop> _props;
};

}  // namespace Scenery
