/*
 * Turns recipe entries into finished creatures: skin, body, features, points, clips and speeds, in
 * that order. Everything is built at the recipe's unscaled measures and resized once at the end,
 * so the steps before that can ignore `size`. A failure in any entry ends the whole bake, because
 * errors are thrown and not collected.
 */
#include "creatures/baker.h"

#include "creatures/attachments.h"
#include "creatures/body_plans.h"
#include "creatures/skin_painter.h"

namespace Creatures {
namespace {

// The budgets cover the whole creature, including its features and kits. Exactly 1400 triangles
// still pass.
constexpr size_t MAX_TRIANGLES = 1400;
constexpr size_t MAX_FINE_TRIANGLES = 2500;

/// Adds the joints that templates hang their points on, where the recipe has not placed them itself.
void AddPoints(Figure& figure) {
    const glm::vec3 center = figure.JointPosition("Center");
    const glm::vec3 mouth = figure.JointPosition("Mouth");
    // The line from the centre to the pointer must be level and follow the head: a breath is aimed along it.
    figure.AddJoint("Pointer", "Head", {0, center.y, mouth.z + 1});
    // The muzzle hangs from the mouth's parent, not from the mouth, so it stands beside it in the
    // hierarchy.
    if (figure.FindJoint("Muzzle") < 0) {
        figure.AddJoint("Muzzle", figure.model.joints[figure.model.joints[figure.FindJoint("Mouth")].parent].name,
                        mouth);
    }
}

// Offsets in the clips are lengths, so they must grow with the mesh and the joints. Hence this has
// to run after the clips are added.
void Resize(Modelling::Model& model, float size) {
    model.mesh.Scale(glm::vec3(size));
    for (Modelling::Joint& joint : model.joints) joint.position *= size;
    for (Modelling::Clip& clip : model.clips) {
        for (Modelling::Pose& pose : clip.frames) {
            for (Modelling::JointPose& joint : pose) joint.offset *= size;
        }
    }
}

void Check(const Figure& figure, const Recipe& entry) {
    const size_t triangles = figure.model.mesh.TriangleCount();
    const size_t budget = figure.isFine ? MAX_FINE_TRIANGLES : MAX_TRIANGLES;
    if (triangles > budget) {
        entry.Fail(figure.model.name + " has " + std::to_string(triangles) + " triangles, over its budget of " +
                   std::to_string(budget));
    }
    // Normalising a vector of zero length gives NaN, which is how a part whose ends coincide shows
    // up here.
    for (const Modelling::Vertex& vertex : figure.model.mesh.vertices) {
        if (glm::any(glm::isnan(vertex.position))) entry.Fail(figure.model.name + " has a part with no length");
    }
}

Creature BakeEntry(const std::string& name, const Recipe& entry, const Traits& traits, const Recipe& gear) {
    const Role role = entry["role"].Choice<Role>({{"player", Role::Player},
                                                  {"ally", Role::Ally},
                                                  {"enemy", Role::Enemy},
                                                  {"npc", Role::Npc},
                                                  {"gun", Role::Gun},
                                                  {"skin", Role::Skin}});
    Figure figure(name, traits);
    const bool isSeenClose = role == Role::Ally || role == Role::Player;
    figure.model.texture = PaintSkin(traits, isSeenClose ? 2 : 1);
    // A skin is only a texture: it gets no mesh or clips, and its speeds stay 0.
    if (role == Role::Skin) return {role, figure.model};

    switch (figure.plan) {
        case Plan::Human: BuildHuman(figure); break;
        case Plan::Machine: BuildMachine(figure); break;
        default: BuildBeast(figure); break;
    }
    // Features come before the points, so that a recipe can place its own "Muzzle", and before the
    // check, so that their triangles count.
    AddFeatures(figure, gear);
    AddPoints(figure);
    Check(figure, entry);

    const float size = traits["size"]->Float(1);
    if (size <= 0) traits["size"]->Fail("size must be above 0");
    // Like a pendulum, a longer leg swings more slowly.
    const float tempo = std::sqrt(size);
    const Performer performer(figure, role != Role::Enemy);
    AddClips(figure, performer, role, tempo);
    Resize(figure.model, size);
    // The performer was measured before resizing. Strides grow with `size` and the time they take
    // with `tempo`, so a creature of size 4 moves twice as fast as one of size 1.
    return {role, figure.model, Gait::Walk(performer).Speed() * size / tempo,
            Gait::Run(performer).Speed() * size / tempo};
}

}  // namespace

std::vector<Creature> Bake(const Recipe& file, const Recipe& gear) {
    std::vector<Creature> creatures;
    for (const auto& [name, entry] : file.Entries()) {
        if (entry["role"]) creatures.push_back(BakeEntry(name, entry, Traits::Resolve(file, name), gear));
    }
    // Only now has every entry been read, including those that others are `like`; any earlier,
    // good keys would count as unread.
    file.RejectUnreadKeys();
    return creatures;
}

}  // namespace Creatures
