/*
 * Converts a stance into one pose for each joint of a figure. Solve sets the root and the trunk
 * first, then the arms, wings and legs of each side. PlantFoot finds the hip through Place, which
 * reads the poses already written, so the joints above a leg must be final before its foot is
 * planted.
 */
#include "creatures/stance.h"

namespace Creatures {
namespace {

using glm::quat;
using glm::vec3;
using Modelling::Pose;

// Roll is applied first, then pitch, then yaw.
quat Turn(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

// The shortest turn that takes one direction to the other; neither vector may be zero.
quat Swing(vec3 from, vec3 to) {
    return {glm::normalize(from), glm::normalize(to)};
}

struct Placement {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
};

/// Where a posed joint is, leaving out the root's own movement.
Placement Place(const Figure& figure, const Pose& pose, int index) {
    const Modelling::Joint& joint = figure.model.joints[index];
    // The root counts as unmoved, so feet are planted in the creature's own space and then carried
    // along by its shift, tumble and squash.
    if (joint.parent < 0) return {};
    const Placement parent = Place(figure, pose, joint.parent);
    // Joint positions are those of the whole figure at rest, so the parent's is subtracted to get
    // the link between them.
    const vec3 local = joint.position - figure.model.joints[joint.parent].position + pose[index].offset;
    return {parent.position + parent.rotation * local, parent.rotation * pose[index].rotation};
}

/// Bends a leg the way its knee points at rest. A leg that cannot reach stretches, as a cartoon's would.
void PlantFoot(const Figure& figure, Pose& pose, int foot, const Stance::Step& step) {
    const auto& joints = figure.model.joints;
    const int shin = joints[foot].parent;
    const int thigh = joints[shin].parent;
    const vec3 upper = joints[shin].position - joints[thigh].position;
    const vec3 lower = joints[foot].position - joints[shin].position;
    const vec3 hip = Place(figure, pose, thigh).position;
    const vec3 reach = joints[foot].position + step.offset - hip;

    const float distance = glm::length(reach);
    // With two bones of 0.5 and a distance of 1.2, both grow by 1.2 to 0.6 and the leg is
    // straight. Within reach the factor stays 1.
    const float stretch = std::max(1.0f, distance / (glm::length(upper) + glm::length(lower)));
    const float a = glm::length(upper) * stretch;
    const float b = glm::length(lower) * stretch;
    // The law of cosines gives the knee's place along the line from hip to foot. Bones of 0.5 at a
    // distance of 0.8 put it 0.4 along and 0.3 to the side. The clamp keeps rounding from making
    // the root below negative; the distance must not be 0.
    const float along = glm::clamp((a * a - b * b + distance * distance) / (2 * distance), -a, a);
    const vec3 restAxis = glm::normalize(upper + lower);
    // The part of the thigh that sticks out from the hip-to-foot line at rest, turned along with
    // the leg. It exists only if the leg is modelled with a bend.
    const vec3 kneeward = Swing(restAxis, reach) * glm::normalize(upper - restAxis * glm::dot(upper, restAxis));
    const vec3 knee = reach / distance * along + kneeward * std::sqrt(a * a - along * along);

    const quat thighTurn = Swing(upper, knee);
    const quat shinTurn = Swing(lower, reach - knee);
    // The turns so far are in the creature's space, while a pose is relative to its parent, hence
    // the inverses. The foot's cancels the shin's turn, so the sole keeps its rest angle plus the
    // step's pitch.
    pose[thigh].rotation = glm::inverse(Place(figure, pose, joints[thigh].parent).rotation) * thighTurn;
    pose[shin] = {upper * (stretch - 1), glm::inverse(thighTurn) * shinTurn};
    pose[foot] = {lower * (stretch - 1), glm::inverse(shinTurn) * Turn({step.pitch, 0, 0})};
}

}  // namespace

Pose Solve(const Figure& figure, const Stance& stance) {
    Pose pose(figure.model.joints.size());
    Modelling::JointPose ignored;
    const auto joint = [&](const std::string& name) -> Modelling::JointPose& {
        const int index = figure.FindJoint(name);
        // Writes to a joint that the figure lacks land in a dummy, which is never read.
        return index < 0 ? ignored : pose[index];
    };

    const vec3 middle(0, figure.JointPosition("Center").y, 0);
    const quat tumble = Turn(stance.tumble);
    // Adding middle - tumble * middle turns the body about its middle instead of the root: upside
    // down with a middle at 0.5, it is raised by 1. A squash of 0.1 scales the height by 0.9 and
    // the width by 1.06.
    pose[0] = {stance.shift + middle - tumble * middle, tumble, 1.0f + stance.squash * vec3(0.6f, -1, 0.6f)};
    joint("Hips") = {stance.lean, Turn(stance.hips)};
    joint("Chest").rotation = Turn(stance.chest);
    joint("Neck").rotation = Turn(stance.neck);
    joint("Head").rotation = Turn(stance.head);
    joint("Jaw").rotation = Turn({stance.jaw, 0, 0});
    joint("Eyes").scale.y = 1 - 0.9f * stance.blink;
    joint("Barrel").offset.z = -stance.recoil;
    for (size_t i = 0; i < stance.tail.size(); i++)
        joint("Tail" + std::to_string(i + 1)).rotation = Turn(stance.tail[i]);

    for (size_t side = 0; side < 2; side++) {
        const std::string suffix = side == 0 ? "R" : "L";
        // Mirroring across the body keeps pitch and reverses yaw and roll.
        const vec3 mirror = side == 0 ? vec3(1) : vec3(1, -1, -1);
        joint("Arm" + suffix).rotation = Turn(stance.arms[side] * mirror);
        joint("Forearm" + suffix).rotation = Turn({-stance.elbows[side], 0, 0});
        joint("Wing" + suffix).rotation = Turn(vec3(0, 0, stance.wings) * mirror);
        for (const char* follower : {"WingTip", "Flipper"}) {
            joint(follower + suffix).rotation = Turn(vec3(0, 0, stance.wingTips) * mirror);
        }
        // A flyer's legs keep their rest pose, whatever the stance says of its feet.
        if (figure.plan == Plan::Flyer) continue;
        if (const int foot = figure.FindJoint("Foot" + suffix); foot >= 0) {
            PlantFoot(figure, pose, foot, stance.feet[side]);
        }
        if (const int foot = figure.FindJoint("FrontFoot" + suffix); foot >= 0) {
            PlantFoot(figure, pose, foot, stance.feet[2 + side]);
        }
    }
    return pose;
}

}  // namespace Creatures
