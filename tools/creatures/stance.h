#pragma once

#include <array>

#include "creatures/figure.h"

namespace Creatures {

/// A pose in an animator's terms, which fits any body: what a body lacks is ignored. Turns are degrees of pitch (nose
/// down), yaw (to the right) and roll. Pairs are right, then left; the left one is given as if it were on the right.
struct Stance {
    struct Step {
        glm::vec3 offset{0};
        float pitch = 0;
    };

    glm::vec3 shift{0};   ///< Of the whole creature, feet included.
    glm::vec3 tumble{0};  ///< Of the whole creature, about its middle.
    float squash = 0;
    glm::vec3 lean{0};  ///< Of the hips, while the feet stay.
    glm::vec3 hips{0};
    glm::vec3 chest{0};
    glm::vec3 neck{0};
    glm::vec3 head{0};
    float jaw = 0;
    float blink = 0;
    float recoil = 0;
    std::array<glm::vec3, 3> tail{};
    std::array<glm::vec3, 2> arms{};
    std::array<float, 2> elbows{};
    float wings = 0;
    float wingTips = 0;
    std::array<Step, 4> feet{};  ///< The hind pair, then the front pair.
};

/// The joint poses that put a figure in a stance, with the legs bent to reach the feet.
Modelling::Pose Solve(const Figure& figure, const Stance& stance);

}  // namespace Creatures
