#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "modelling/mesh.h"

namespace Modelling {

/// A bone at rest: unrotated, at a position in model space. A parent comes before its children.
struct Joint {
    std::string name;
    int parent = -1;
    glm::vec3 position{0};
};

/// How far one joint is from rest, in its parent's space.
struct JointPose {
    glm::vec3 offset{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

/// One entry for each joint.
using Pose = std::vector<JointPose>;

/// Poses evenly spaced from 0 to `duration`, both ends included.
struct Clip {
    std::string name;
    float duration = 1;
    std::vector<Pose> frames;
};

/// Colours row by row from the top left, which is uv (0, 0).
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<glm::vec3> pixels;
};

/// Everything in one .glb file. It is skinned when it has joints, of which the first is the only root.
struct Model {
    std::string name;
    Mesh mesh{};
    std::vector<Joint> joints{};
    std::vector<Clip> clips{};
    Texture texture{};  ///< Optional.
};

}  // namespace Modelling
