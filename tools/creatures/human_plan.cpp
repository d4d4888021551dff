/*
 * Builds a standing human from the measures under `build`. BuildHuman makes the torso and its
 * joints first, since the head, arms and legs hang on "Neck", "Chest" and "Hips" by name. Torso
 * and head are lofts that also stay in the figure's surfaces for features to sit on. Limbs, ears,
 * fists and shoes are made on the right side and mirrored by AddPair.
 */
#include "creatures/anatomy.h"
#include "creatures/body_plans.h"
#include "modelling/shapes.h"

namespace Creatures {
namespace {

using namespace Modelling;
using glm::vec3;

/// Every human has the same head, so that any hat fits anybody.
constexpr vec3 HEAD_RADII{0.46f, 0.43f, 0.43f};
// The torso and the hip joint are measured from this height, but the knee and the ankle have
// heights of their own, so changing it alone alters the thighs.
constexpr float SEAT_HEIGHT = 0.56f;

void AddHead(Figure& figure, vec3 center) {
    Loft head{.stations = {}, .chain = {figure.AddJoint("Head", "Neck", center)}, .roundness = 0.92f};
    constexpr int RINGS = 6;
    for (int ring = 0; ring <= RINGS; ring++) {
        const float mark = static_cast<float>(ring) / RINGS;
        const float angle = glm::radians(180 * mark);
        // The crown is set to zero outright, because the sine of 180 degrees can come out slightly
        // negative in floats and pow would then give NaN. The exponent fills out the sphere: at 30
        // degrees the factor is 0.55 and not 0.5.
        const vec3 radii = HEAD_RADII * (ring == RINGS ? 0 : std::pow(std::sin(angle), 0.85f));
        head.stations.push_back({mark, center - vec3(0, HEAD_RADII.y * std::cos(angle), 0), radii.x, radii.z, radii.z});
    }
    figure.Add(head.Build(12, figure.isFine ? 2 : 1, Atlas::HEAD));
    figure.surfaces["head"] = head;
    figure.AddJoint("Mouth", "Head", center + vec3(0, -0.15f, HEAD_RADII.z));

    const float eyeSize = figure.traits["eyes"]["size"]->Float();
    AddEyes(figure, center + vec3(0.175f, 0.02f, 0.37f), {0.35f, 0.05f, 1}, eyeSize * vec3(1, 1.2f, 0.5f));
    Mesh nose = Ellipsoid({0.065f, 0.055f, 0.07f}, 5, 3).Move(center + vec3(0, -0.08f, 0.43f)).Paint({1, 0.88f, 0.85f});
    figure.Add(figure.Dye(nose, "skin").Bind(figure.BoundTo("Head")));
    Mesh ear = Ellipsoid({0.06f, 0.1f, 0.07f}, 4, 3).Move(center + vec3(HEAD_RADII.x, -0.04f, 0));
    // "Head" is its own twin, so the mirrored ear follows the same joint.
    figure.AddPair(figure.Dye(ear, "skin").Bind(figure.BoundTo("Head")));
}

void AddArms(Figure& figure, vec3 shoulder, float girth, float length) {
    // Offsets are shares of the arm's length. At the default reach of 0.52 the hand ends about
    // 0.18 further out than the shoulder and 0.5 below it.
    const vec3 elbow = shoulder + length * vec3(0.24f, -0.46f, -0.03f);
    const vec3 hand = elbow + length * vec3(0.1f, -0.5f, 0.05f);
    const std::vector<int> chain = AddArmJoints(figure, shoulder, elbow, hand);
    // The first point has no radius and lies inward and above the shoulder, which closes the
    // sleeve towards the body.
    figure.AddPair(Limb({{shoulder + girth * vec3(-0.9f, 0.9f, 0), 0, 0},
                         {shoulder, 1.2f * girth, 0},
                         {elbow, girth, 0.5f},
                         {hand, 0.85f * girth, 1}},
                        chain, figure.isFine ? 8 : 6, Atlas::ARM));
    // Wider than the arm's end, 1.15 against 0.85 girths, so it covers the end of the tube.
    Mesh fist = Ellipsoid(vec3(1.15f * girth), 6, 4).Move(hand);
    figure.AddPair(figure.Dye(fist, figure.traits["colors"]["gloves"] ? "gloves" : "skin").Bind(Binding::To(chain[2])));
}

void AddLegs(Figure& figure, float spacing, float girth) {
    // The leg starts a little above the seat, which hides its upper end inside the torso.
    const vec3 hip(spacing, SEAT_HEIGHT + 0.06f, 0);
    const vec3 knee(spacing, 0.35f, 0.04f);
    const vec3 ankle(spacing, 0.1f, 0);
    const std::vector<int> chain = AddLegJoints(figure, "", "Hips", hip, knee, ankle);
    figure.AddPair(
        Limb({{hip, 1.15f * girth, 0}, {knee, girth, 0.5f}, {ankle, 0.85f * girth, 1.5f}}, chain, 6, Atlas::LEG));
    Mesh shoe = Ellipsoid(girth * vec3(1.15f, 0.8f, 1.7f), 6, 3).Move({spacing, 0.6f * girth, 0.06f});
    figure.AddPair(figure.Dye(shoe, "shoes").Bind(Binding::To(chain[2])));
}

}  // namespace

void BuildHuman(Figure& figure) {
    const Traits build = figure.traits["build"];
    const float waist = build["waist"]->Float();
    const float shoulders = build["shoulders"]->Float();
    const float height = build["torso"]->Float();
    // A coat or a dress flares out to this radius, and hangs lower.
    const float hem = build["hem"]->Float(0);
    // Share 0 is the seat and 1 the neck, and values beyond both are allowed. With a torso of 0.6,
    // a share of 0.4 lies at 0.56 + 0.24 = 0.8.
    const auto at = [&](float share) { return vec3(0, SEAT_HEIGHT + share * height, 0); };
    const auto section = [&](float mark, float share, float width, float bone) {
        // As the torso's axis points up, the `up` radius faces backwards and `down` faces
        // forwards, so the front is slightly deeper than the back.
        return Station{mark, at(share), width, 0.78f * width, 0.84f * width, bone};
    };
    // With a hem, the closing station at -0.15 lies above the rim at -0.3 and the underside is
    // hollow. Without one it lies below the rim at -0.02 and rounds the seat off.
    const float bottom = hem > 0 ? -0.3f : -0.02f;
    const int hips = figure.AddJoint("Hips", "Root", at(0.1f));
    const int chest = figure.AddJoint("Chest", "Hips", at(0.4f));
    // The fixed axis keeps the sections level even where a hem makes the centre line turn back on
    // itself.
    const Loft torso{
        .stations = {section(0, -0.15f, 0, 0), section(0.1f, bottom, hem > 0 ? hem : 0.88f * waist, 0),
                     section(0.3f, 0.24f, waist, 0.2f), section(0.55f, 0.55f, glm::mix(waist, shoulders, 0.65f), 0.9f),
                     section(0.8f, 0.84f, shoulders, 1), section(1, 1.05f, 0.13f, 1)},
        .chain = {hips, chest},
        .roundness = 0.9f,
        .axis = {0, 1, 0}};
    figure.Add(torso.Build(10, figure.isFine ? 2 : 1, Atlas::BODY));
    figure.surfaces["spine"] = torso;
    figure.AddJoint("Center", "Chest", at(0.55f));
    figure.AddJoint("Neck", "Chest", at(1));

    // The head's centre is 0.36 above the neck and its radius is 0.43, so the chin dips below the
    // neck joint and covers the gap.
    AddHead(figure, at(1) + vec3(0, 0.36f, build["stoop"]->Float(0.02f)));
    AddArms(figure, at(0.8f) + vec3(shoulders + 0.02f, 0, 0), build["arms"]->Float(), build["reach"]->Float(0.52f));
    AddLegs(figure, 0.52f * waist, build["legs"]->Float());
}

}  // namespace Creatures
