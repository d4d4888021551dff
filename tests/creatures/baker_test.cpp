/*
 * Bakes small recipes given as text and checks the resulting creatures or the errors. Each test
 * appends its entries to a common biped, so that an entry states just what it changes. The checks
 * cover error messages with their line, inheritance between entries, foot speed in the walking and
 * running clips, and repeatable output.
 */
#include "creatures/baker.h"

#include <gmock/gmock.h>

#include "modelling/glb_writer.h"

namespace Creatures {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Eleven lines, so that whatever a test adds starts on line 12.
constexpr const char* BIPED = R"(Base:
  role: enemy
  plan: biped
  body: {height: 1, length: 0.8, pitch: 20, girth: 0.6}
  tail: {length: 2}
  neck: {length: 0.7, pitch: 50, girth: 0.4}
  head: {skull: 0.5, snout: 0.7}
  eyes: {size: 0.2}
  legs: {girth: 0.35}
  attack: bite
  colors: {skin: 40A040, belly: FFFFFF, mark: 204020, accent: FF8000, eye: FFC000, horn: FFFFFF}
)";

// The creatures come back in the order of the entries, with Base at index 0 and the added ones
// after it. The gear recipe is empty, so any gear a test asks for is unknown.
std::vector<Creature> BakeWith(const std::string& entries) {
    return Bake(Recipe::Parse(BIPED + entries, "herd.yaml"), Recipe::Parse("{}", "gear.yaml"));
}

// Follows the chain from the joint up to its root, turning and shifting the point at each parent.
// Joint positions are given in model space, hence the parent's is subtracted first. With a root at
// (0, 1, 0) turned 90 degrees about x and a child at (0, 3, 0), the child gives (0, 2, 0), the
// turn makes it (0, 0, 2), and the result is (0, 1, 2).
glm::vec3 PositionOf(const Modelling::Model& model, const Modelling::Pose& pose, int index) {
    glm::vec3 point(0);
    for (; index >= 0; index = model.joints[index].parent) {
        const Modelling::Joint& joint = model.joints[index];
        const glm::vec3 parent = joint.parent < 0 ? glm::vec3(0) : model.joints[joint.parent].position;
        point = joint.position - parent + pose[index].offset + pose[index].rotation * point;
    }
    return point;
}

TEST(CreatureBakerTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tail: {lenght: 3}", "unknown key 'lenght'"},
        {"size: big", "size must be a number"},
        {"size: 0", "size must be above 0"},
        {"colors: {skin: green}", "skin must be a colour"},
        {"marking: tartan", "'tartan' is not one of"},
        {"wear: {Tiara: FFFFFF}", "there is no gear called 'Tiara'"},
        {"features: {spike: {shape: horn, size: 1, on: nose, at: 0}}", "'nose' is not a surface"},
        {"features: {wart: {shape: ball, size: 1, on: Head, count: 200}}", "over its budget"},
    };
    for (const auto& [keys, message] : cases) {
        // The entry inherits everything else from Base, so the one odd key is the cause of the
        // error.
        EXPECT_THAT([&] { BakeWith(std::string("Odd: {role: enemy, like: Base, ") + keys + "}"); },
                    ThrowsMessage<Modelling::RecipeError>(AllOf(HasSubstr("herd.yaml:12: "), HasSubstr(message))));
    }
    EXPECT_THAT([] { BakeWith("Loop: {role: enemy, like: Loop}"); },
                ThrowsMessage<Modelling::RecipeError>(HasSubstr("herd.yaml:12: 'Loop' ends up being like itself")));
}

TEST(CreatureBakerTest, AnHeirKeepsChangesAndDropsFeatures) {
    const std::vector<Creature> herd = BakeWith(
        "Horned: {role: enemy, like: Base, features: {horn: {shape: horn, on: head, at: [1, 0], size: [0.1, 1]}}}\n"
        "Longer: {role: enemy, like: Horned, features: {horn: {size: [0.1, 2]}}}\n"
        "Shorn: {role: enemy, like: Longer, features: {horn: none}}\n");

    ASSERT_EQ(herd.size(), 4u);
    // Longer changes only the size, so an equal triangle count shows that it altered the inherited
    // horn and did not add a second one.
    EXPECT_EQ(herd[2].model.mesh.TriangleCount(), herd[1].model.mesh.TriangleCount());
    EXPECT_GT(herd[2].model.mesh.GetBounds().max.y, herd[1].model.mesh.GetBounds().max.y + 0.5f);
    // Removing the horn two generations down must lead back to the mesh size of Base.
    EXPECT_EQ(herd[3].model.mesh.TriangleCount(), herd[0].model.mesh.TriangleCount());
}

TEST(CreatureBakerTest, APlantedFootMovesBackAtTheStatedSpeed) {
    // Doubled in size, so that a speed which ignored the scale of the legs would not match.
    const Creature giant = BakeWith("Giant: {role: enemy, like: Base, size: 2}").back();
    const Modelling::Model& model = giant.model;
    const auto foot =
        static_cast<int>(std::ranges::find(model.joints, "FootR", &Modelling::Joint::name) - model.joints.begin());

    for (const auto& [name, speed] : {std::pair{"Walk", giant.walkSpeed}, std::pair{"Run", giant.runSpeed}}) {
        const Modelling::Clip& clip = *std::ranges::find(model.clips, name, &Modelling::Clip::name);
        // The frames include both ends of the clip: five frames over one second are 0.25 apart.
        const float interval = clip.duration / static_cast<float>(clip.frames.size() - 1);
        // The foot is on the ground during the first quarter of the clip. With 20 frames, the
        // steps starting at 0 to 4 are checked.
        for (size_t frame = 0; frame < clip.frames.size() / 4; frame++) {
            const glm::vec3 step =
                PositionOf(model, clip.frames[frame + 1], foot) - PositionOf(model, clip.frames[frame], foot);
            // The body stays in place in the clip, so a planted foot must slide back along z as
            // fast as the creature is meant to advance.
            EXPECT_LT(glm::distance(step / interval, glm::vec3(0, 0, -speed)), 0.01f) << name << " " << frame;
        }
    }
}

TEST(CreatureBakerTest, ARecipeAlwaysGivesTheSameBytes) {
    EXPECT_TRUE(Modelling::EncodeGlb(BakeWith("")[0].model) == Modelling::EncodeGlb(BakeWith("")[0].model));
}

}  // namespace
}  // namespace Creatures
