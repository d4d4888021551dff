/*
 * Keeps the joints and the mesh of a creature while a body plan builds it. Joints come first,
 * parents before children, because meshes are bound to joints by index and AddPair needs the table
 * of twins that AddJoint fills. The free functions colour a mesh or turn it before it is added.
 */
#include "creatures/figure.h"

#include <algorithm>

namespace Creatures {

Plan ReadPlan(const Traits& traits) {
    return traits["plan"]->Choice<Plan>({{"biped", Plan::Biped},
                                         {"quadruped", Plan::Quadruped},
                                         {"sprawler", Plan::Sprawler},
                                         {"swimmer", Plan::Swimmer},
                                         {"flyer", Plan::Flyer},
                                         {"human", Plan::Human},
                                         {"machine", Plan::Machine}});
}

// The order of the members matters: `plan` and `isFine` are read from `traits`, which must be set
// first. "Root" finds no parent and so gets the index -1.
Figure::Figure(const std::string& name, Traits recipe)
    : traits(std::move(recipe)), plan(ReadPlan(traits)), isFine(traits["fine"]->Bool(false)), model{name} {
    AddJoint("Root", "", glm::vec3(0));
}

// `_twins` stays parallel to the model's joints. If "HandR" lands at index 5, "HandL" takes 6 and
// the two entries point at each other. The left joint hangs on the parent's twin, which for a
// middle joint is the parent itself, so the parent must already exist.
int Figure::AddJoint(const std::string& name, const std::string& parent, glm::vec3 position) {
    const int index = static_cast<int>(model.joints.size());
    const int parentIndex = FindJoint(parent);
    model.joints.push_back({name, parentIndex, position});
    _twins.push_back(index);
    if (name.ends_with('R')) {
        const std::string leftName = name.substr(0, name.size() - 1) + "L";
        model.joints.push_back({leftName, _twins[parentIndex], position * glm::vec3(-1, 1, 1)});
        _twins.back() = index + 1;
        _twins.push_back(index);
    }
    return index;
}

int Figure::FindJoint(const std::string& name) const {
    const auto found = std::ranges::find(model.joints, name, &Modelling::Joint::name);
    return found == model.joints.end() ? -1 : static_cast<int>(found - model.joints.begin());
}

glm::vec3 Figure::JointPosition(const std::string& name) const {
    // For an unknown name the -1 becomes a huge index, and at() throws.
    return model.joints.at(FindJoint(name)).position;
}

void Figure::AddPair(Mesh mesh) {
    Add(mesh);
    for (Modelling::Vertex& vertex : mesh.vertices) {
        // All four slots are mapped, so even one without weight must hold a valid joint index.
        for (int i = 0; i < 4; i++) vertex.binding.joints[i] = static_cast<uint8_t>(_twins[vertex.binding.joints[i]]);
    }
    Add(mesh.Scale({-1, 1, 1}));
}

Mesh& Figure::Dye(Mesh& mesh, const std::string& colorName) const {
    const auto swatch = std::ranges::find(Atlas::SWATCH_NAMES, colorName);
    // Names outside the atlas's swatches are looked up in the recipe and baked into the vertex
    // colours, while swatches only move the texture coordinates.
    if (swatch == Atlas::SWATCH_NAMES.end()) return DyeFixed(mesh, traits["colors"][colorName]->Color());
    const glm::vec2 uv = Atlas::Swatch(swatch - Atlas::SWATCH_NAMES.begin()).At(glm::vec2(0.5f));
    for (Modelling::Vertex& vertex : mesh.vertices) vertex.uv = uv;
    return mesh;
}

Mesh& DyeFixed(Mesh& mesh, glm::vec3 color) {
    for (Modelling::Vertex& vertex : mesh.vertices) {
        vertex.color *= color;
        vertex.uv = Atlas::WHITE.At(glm::vec2(0.5f));
    }
    return mesh;
}

glm::mat4 AimUp(glm::vec3 direction) {
    const glm::vec3 up = glm::normalize(direction);
    // A direction close to the z axis has almost no cross product with it, so +x stands in as the
    // right side. The direction must not be zero.
    const bool isLengthwise = glm::length(glm::vec2(up)) < 0.05f;
    const glm::vec3 right = isLengthwise ? glm::vec3(1, 0, 0) : glm::normalize(glm::cross(up, glm::vec3(0, 0, 1)));
    return glm::mat3(right, up, glm::normalize(glm::cross(right, up)));
}

}  // namespace Creatures
