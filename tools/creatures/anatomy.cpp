/*
 * Builds the skinned limbs, spikes and eyes that body plans add to a figure, and the joints that
 * move them. A plan makes a chain of joints first, passes the returned indices to `Limb` with
 * rings that refer to places in that chain, and hands the mesh to the figure itself. `AddEyes`
 * does all of these steps on its own, so the joint "Head" has to exist before it is called.
 */
#include "creatures/anatomy.h"

#include "modelling/shapes.h"

namespace Creatures {

using namespace Modelling;

Mesh Limb(const std::vector<LimbRing>& rings, const std::vector<int>& chain, int sides, const Atlas::Region& region) {
    std::vector<TubePoint> points;
    for (const LimbRing& ring : rings) points.push_back({ring.position, ring.radius});
    Mesh mesh = Tube(points, sides);
    const auto columns = static_cast<size_t>(sides + 1);
    for (size_t i = 0; i < mesh.vertices.size(); i++) {
        const size_t row = i / columns;
        const float turn = static_cast<float>(i % columns) / static_cast<float>(sides);
        const float along = static_cast<float>(row) / static_cast<float>(rings.size() - 1);
        // The whole part of `bone` picks a joint and the fraction leans towards the next: 1.8
        // gives chain[1] and chain[2] at 0.8. The last joint is paired with itself.
        const auto bone = static_cast<size_t>(rings[row].bone);
        // v runs 0, 1, 0 around the ring, so the doubled vertex at the seam gets equal coordinates
        // and both halves show the same pixels.
        mesh.vertices[i].uv = region.At({along, 1 - std::abs(1 - 2 * turn)});
        mesh.vertices[i].binding =
            Binding::Between(chain[bone], chain[std::min(bone + 1, chain.size() - 1)], glm::fract(rings[row].bone));
    }
    return mesh;
}

std::vector<LimbRing> Rounded(const std::vector<LimbRing>& rings) {
    std::vector<LimbRing> rounded{rings.front()};
    for (size_t i = 1; i < rings.size(); i++) {
        const LimbRing& a = rings[i > 1 ? i - 2 : 0];
        const LimbRing& b = rings[i - 1];
        const LimbRing& c = rings[i];
        const LimbRing& d = rings[std::min(i + 1, rings.size() - 1)];
        const auto middle = [&](auto member) {
            return (9.0f * (b.*member + c.*member) - a.*member - d.*member) / 16.0f;
        };
        // Position and radius follow a cubic, but `bone` is averaged. For bones 0, 0, 0 and 0.5
        // the cubic would give -0.03, whose fraction of 0.97 would tie the ring almost wholly to
        // the next joint.
        rounded.push_back({middle(&LimbRing::position), middle(&LimbRing::radius), 0.5f * (b.bone + c.bone)});
        rounded.push_back(c);
    }
    return rounded;
}

Mesh& CatchLight(Mesh& mesh) {
    // The push of 0.9 is shorter than a unit normal, so even one that points straight down does
    // not cancel to zero.
    for (Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.normal + glm::vec3(0, 0.9f, 0));
    return mesh;
}

Mesh Spike(glm::vec3 base, glm::vec3 tip, float radius, int sides) {
    Mesh spike = Tube({{base, radius}, {tip, 0}}, sides);
    return CatchLight(spike);
}

void AddEyes(Figure& figure, glm::vec3 center, glm::vec3 gaze, glm::vec3 radii) {
    const int joint = figure.AddJoint("Eyes", "Head", center * glm::vec3(0, 1, 1));
    Mesh eye = Lathe({{0, -1.1f}, {1.1f, -0.2f}, {1, 0.42f}, {0.6f, 0.85f}, {0, 1}}, figure.isFine ? 14 : 10);
    eye.Rotate({90, 0, 0});
    for (Vertex& vertex : eye.vertices) {
        vertex.uv = Atlas::EYE.At({0.5f + 0.5f * vertex.position.x, 0.5f - 0.5f * vertex.position.y});
    }
    // The picture is projected from the front, so the back of the ball needs plain skin-coloured vertices of its own.
    for (size_t i = 0; i < eye.indices.size(); i += 3) {
        const auto depth = [&](size_t corner) { return eye.vertices[eye.indices[i + corner]].position.z; };
        if (std::min({depth(0), depth(1), depth(2)}) > 0) continue;
        for (size_t corner = 0; corner < 3; corner++) {
            Vertex copy = eye.vertices[eye.indices[i + corner]];
            copy.uv = Atlas::Swatch(0).At(glm::vec2(0.5f));
            eye.indices[i + corner] = eye.AddVertex(copy);
        }
    }
    const glm::vec3 forward = glm::normalize(gaze);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    // Scaling comes before turning, so `radii` are measured along the eye's own axes. The gaze
    // must not be vertical, or `right` would have no length.
    eye.Scale(radii).Transform(glm::mat3(right, glm::cross(forward, right), forward));
    figure.AddPair(eye.Move(center).Bind(Binding::To(joint)));
}

std::vector<int> AddLegJoints(Figure& figure, const std::string& prefix, const std::string& parent, glm::vec3 hip,
                              glm::vec3 knee, glm::vec3 ankle) {
    // A braced list is evaluated from left to right, so each joint exists before the next one
    // names it as its parent.
    return {figure.AddJoint(prefix + "ThighR", parent, hip), figure.AddJoint(prefix + "ShinR", prefix + "ThighR", knee),
            figure.AddJoint(prefix + "FootR", prefix + "ShinR", ankle)};
}

std::vector<int> AddArmJoints(Figure& figure, glm::vec3 shoulder, glm::vec3 elbow, glm::vec3 hand) {
    return {figure.AddJoint("ArmR", "Chest", shoulder), figure.AddJoint("ForearmR", "ArmR", elbow),
            figure.AddJoint("HandR", "ForearmR", hand)};
}

}  // namespace Creatures
