#pragma once

#include <string>
#include <vector>

#include "creatures/figure.h"

/// The organs that several body plans share.
namespace Creatures {

/// One ring of a limb; `bone` indexes the limb's chain of joints, and fractions blend two.
struct LimbRing {
    glm::vec3 position;
    float radius;
    float bone;
};

/// A skinned tube whose rings are spread evenly over the region's u, with v = 0 on its outer side.
Mesh Limb(const std::vector<LimbRing>& rings, const std::vector<int>& chain, int sides, const Atlas::Region& region);

/// The same limb with a ring on the curve between every two.
std::vector<LimbRing> Rounded(const std::vector<LimbRing>& rings);

/// Leans the normals upward, so that teeth, frills and sails keep their bright colours whichever way they face.
Mesh& CatchLight(Mesh& mesh);

/// A cone from a base to a tip, open at the base: a tooth or a claw.
Mesh Spike(glm::vec3 base, glm::vec3 tip, float radius, int sides);

/// Adds both eyeballs and the joint "Eyes" that blinks them. `center` and `gaze` are the right eye's.
void AddEyes(Figure& figure, glm::vec3 center, glm::vec3 gaze, glm::vec3 radii);

/// Adds the joints Thigh, Shin and Foot of a pair of legs, with a prefix such as "Front". Returns the right chain.
std::vector<int> AddLegJoints(Figure& figure, const std::string& prefix, const std::string& parent, glm::vec3 hip,
                              glm::vec3 knee, glm::vec3 ankle);

/// Adds the joints Arm, Forearm and Hand on both sides of the chest. Returns the right chain.
std::vector<int> AddArmJoints(Figure& figure, glm::vec3 shoulder, glm::vec3 elbow, glm::vec3 hand);

}  // namespace Creatures
