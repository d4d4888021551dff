#pragma once

#include <map>
#include <string>
#include <vector>

#include "creatures/loft.h"
#include "creatures/traits.h"
#include "modelling/model.h"

namespace Creatures {

enum class Plan { Biped, Quadruped, Sprawler, Swimmer, Flyer, Human, Machine };

Plan ReadPlan(const Traits& traits);

/// A creature under construction: its mesh and joints so far, and the surfaces that features can sit on.
/// Paired things are built on the right (+x, joint names ending in "R") and mirrored.
class Figure {
public:
    Figure(const std::string& name, Traits recipe);

    const Traits traits;
    const Plan plan;
    /// Whether this is one of the few creatures that get twice the triangles.
    const bool isFine;
    Modelling::Model model;
    std::map<std::string, Loft> surfaces;

    /// Adds a joint, and its left twin if the name ends in "R". Returns the joint's index.
    int AddJoint(const std::string& name, const std::string& parent, glm::vec3 position);
    /// The index of a joint, or -1.
    int FindJoint(const std::string& name) const;
    glm::vec3 JointPosition(const std::string& name) const;
    Binding BoundTo(const std::string& name) const { return Binding::To(FindJoint(name)); }

    void Add(const Mesh& mesh) { model.mesh.Append(mesh); }
    /// Adds the mesh and its mirror image, which follows the left joints.
    void AddPair(Mesh mesh);

    /// Gives a mesh one of the recipe's named colours.
    Mesh& Dye(Mesh& mesh, const std::string& colorName) const;

private:
    std::vector<int> _twins;  ///< For each joint, the one on the other side, or itself.
};

/// Gives a mesh a colour that no skin changes.
Mesh& DyeFixed(Mesh& mesh, glm::vec3 color);

/// Turns +y to the direction, keeping +z as far forward as it can.
glm::mat4 AimUp(glm::vec3 direction);

}  // namespace Creatures
