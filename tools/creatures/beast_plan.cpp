/*
 * Builds the body of every plan that is neither human nor machine from a handful of measures in
 * the recipe. The constructor places hips, chest and skull in the middle plane, and all other
 * parts are measured from these three. The spine comes first, since it makes the joints from which
 * head, legs, arms and wings hang, and the head follows with jaw, teeth and eyes. Limbs are
 * modelled for the right side only and handed over as pairs. The lofts of spine, head and jaw are
 * also stored as surfaces, so that features can be anchored to them later.
 */
#include "creatures/anatomy.h"
#include "creatures/body_plans.h"
#include "modelling/shapes.h"

namespace Creatures {
namespace {

using namespace Modelling;
using glm::vec3;

constexpr vec3 TOOTH_COLOR = Rgb(0xFFFDF2);
constexpr vec3 GULLET_COLOR = Rgb(0x7A1830);

/// The direction in the middle plane that rises by an angle from straight ahead.
vec3 Rising(float degrees) {
    // 0 degrees gives (0, 0, 1), straight ahead, and 90 gives (0, 1, 0), straight up.
    return {0, std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

class Beast {
public:
    explicit Beast(Figure& figure) : _figure(figure), _traits(figure.traits) {
        const Traits body = _traits["body"];
        _girth = body["girth"]->Vec2();
        const float length = body["length"]->Float();
        _bodyDirection = Rising(body["pitch"]->Float(0));
        // Half the trunk's horizontal reach is taken back, so it stays centred near the origin at
        // any pitch. A length of 2 puts the hips at z = -1.1 and the chest at 0.9 when level, and
        // at -0.6 and 0.4 when pitched by 60 degrees.
        _hips = {0, body["height"]->Float(), -0.5f * length * _bodyDirection.z - 0.1f};
        _chest = _hips + _bodyDirection * length;
        // The neck's pitch is measured from the horizontal, not from the trunk, so tilting the
        // body does not tilt the neck.
        _skull = _chest + Rising(_traits["neck"]["pitch"]->Float()) * _traits["neck"]["length"]->Float();
    }

    void Build() {
        AddSpine();
        AddHead();
        switch (_figure.plan) {
            case Plan::Biped:
            case Plan::Flyer: AddHindLegs(); break;
            case Plan::Quadruped:
                AddPillarLegs("", "Hips", _hips, 1);
                AddPillarLegs("Front", "Chest", _chest, 0.9f);
                break;
            case Plan::Sprawler:
                AddSprawledLegs("", "Hips", _hips, 1);
                AddSprawledLegs("Front", "Chest", _chest, -1);
                break;
            // A swimmer gets no legs. Arms, flippers and wings depend on the recipe alone,
            // whatever the plan.
            default: break;
        }
        if (_traits["arms"]) AddArms();
        if (_traits["flippers"]) AddFlippers();
        if (_traits["wings"]) AddWings();
    }

private:
    int LimbSides() const { return _figure.isFine ? 8 : 6; }

    void AddSpine() {
        const Traits tail = _traits["tail"];
        const float tailLength = tail["length"]->Float();
        const float tailGirth = tail["girth"]->Float(1);
        const float curl = tail["curl"]->Float(0.3f);
        const float droop = tail["droop"]->Float(0.25f);
        // Mark 1 is at the hips and 0 at the tip. With the default curl and droop the tail sags to
        // 0.0875 of its length below the hips halfway along, then rises to 0.05 above them at the
        // tip.
        const auto tailAt = [&](float mark) {
            const float out = 1 - mark;
            return _hips + tailLength * vec3(0, (curl * out * out - droop) * out, -out);
        };
        const float neckGirth = _traits["neck"]["girth"]->Float();
        // This is the control point of a quadratic curve from chest to skull. As it lies along the
        // trunk's direction, the neck leaves the chest without a kink, however steeply it rises
        // afterwards.
        const vec3 bend = _chest + _bodyDirection * 0.42f * glm::distance(_chest, _skull);
        const auto neckAt = [&](float t) { return glm::mix(glm::mix(_chest, bend, t), glm::mix(bend, _skull, t), t); };

        const int hips = _figure.AddJoint("Hips", "Root", _hips);
        const int tail1 = _figure.AddJoint("Tail1", "Hips", tailAt(0.8f));
        const int tail2 = _figure.AddJoint("Tail2", "Tail1", tailAt(0.55f));
        const int tail3 = _figure.AddJoint("Tail3", "Tail2", tailAt(0.3f));
        // The joint sits 60% of the way from hips to chest, so it is not at `_chest`, which marks
        // the front end of the trunk.
        const int chest = _figure.AddJoint("Chest", "Hips", glm::mix(_hips, _chest, 0.6f));
        const int neck = _figure.AddJoint("Neck", "Chest", neckAt(0.25f));
        const int head = _figure.AddJoint("Head", "Neck", _skull);

        const auto section = [&](float mark, vec3 center, float share, float bone) {
            return Station{mark, center, _girth.x * share, _girth.y * share, _girth.y * share, bone};
        };
        const auto throat = [&](float mark, float bodyShare, float bone) {
            // A negative share goes past the neck's own girth: for a neck of 0.3 and a trunk of
            // 0.5, -0.1 gives 0.28. The neck thus narrows slightly where it enters the skull.
            const glm::vec2 radii = glm::mix(glm::vec2(neckGirth), _girth, bodyShare);
            return Station{mark, neckAt(mark - 2), radii.x, radii.y, radii.y, bone};
        };
        // The marks are 0 at the tail's tip, 1 at the hips, 2 at the chest and 3 at the skull, and
        // recipes place features by them. The last number of each station indexes `chain`, which
        // runs from tail to head: 2.5 lies halfway between "Tail1" and "Hips". Reordering the
        // chain means renumbering the stations.
        Loft spine{
            .stations = {section(0, tailAt(0), 0, 0), section(0.07f, tailAt(0.05f), 0.11f * tailGirth, 0),
                         section(0.3f, tailAt(0.28f), 0.27f * tailGirth, 0.5f),
                         section(0.55f, tailAt(0.53f), 0.45f * tailGirth, 1.5f),
                         section(0.78f, tailAt(0.76f), 0.45f + 0.28f * tailGirth, 2.5f), section(1, _hips, 0.97f, 3),
                         section(1.5f, glm::mix(_hips, _chest, 0.5f), 1.04f, 3.5f), section(2, _chest, 0.9f, 4),
                         throat(2.4f, 0.35f, 4.7f), throat(2.72f, 0.05f, 5.2f), throat(3, -0.1f, 6)},
            .chain = {tail3, tail2, tail1, hips, chest, neck, head}};
        _figure.Add(spine.Build(_figure.isFine ? 12 : 10, 2, Atlas::BODY));
        _figure.surfaces["spine"] = spine;
        _figure.AddJoint("Center", "Chest", glm::mix(_hips, _chest, 0.6f));
    }

    void AddHead() {
        const Traits head = _traits["head"];
        const vec3 skull = head["skull"]->Vec3();
        // The snout's width and height as shares of the skull's, and its length.
        const vec3 snout = head["snout"]->Vec3();
        const float tip = head["tip"]->Float(0.95f);
        const float lipY = -0.5f * skull.y;
        const float snoutWidth = snout.x * skull.x;
        // The snout's height is a share of the distance from lip to crown. For a skull of 0.4 and
        // a share of 0.5, the lip is at -0.2 and the snout 0.3 high, so its top is at 0.1.
        const float snoutHeight = snout.y * (skull.y - lipY);
        const float root = 0.85f * skull.z;
        const auto section = [&](float mark, float z, float width, float top, float bottom) {
            const float height = top - bottom;
            // The centre lies 36% of the way up, so the widest level is low while top and bottom
            // are still met exactly. From -0.2 to 0.4 the centre is at 0.016, with 0.384 above it
            // and 0.216 below.
            return Station{mark, _skull + vec3(0, bottom + 0.36f * height, z), width, 0.64f * height, 0.36f * height};
        };
        const auto muzzle = [&](float mark, float along, float share, float lift) {
            return section(mark, root + along * snout.z, snoutWidth * share, lipY + snoutHeight * (share + lift),
                           lipY + snoutHeight * lift);
        };
        // The skull fills the marks up to about 1 and the snout those from 1.15 to 2. Eyes and
        // teeth are placed by these marks, so moving a station moves them too. The first and last
        // stations have no size, which closes the ends.
        Loft loft{.stations = {section(0, -skull.z, 0, 0, 0),
                               section(0.2f, -0.8f * skull.z, 0.62f * skull.x, 0.62f * skull.y, -0.6f * skull.y),
                               section(0.5f, -0.3f * skull.z, 0.98f * skull.x, 0.98f * skull.y, -0.72f * skull.y),
                               section(0.8f, 0.3f * skull.z, 0.97f * skull.x, 0.95f * skull.y, -0.56f * skull.y),
                               section(1.15f, root + 0.08f * snout.z, glm::mix(snoutWidth, skull.x, 0.2f),
                                       glm::mix(lipY + snoutHeight, skull.y, 0.15f), lipY),
                               muzzle(1.55f, 0.62f, tip, 0), muzzle(1.82f, 0.92f, 0.7f * tip, 0.04f),
                               muzzle(2, 1.03f, 0, 0.3f * tip)},
                  .chain = {_figure.FindJoint("Head")},
                  .roundness = 0.85f,
                  .axis = {0, 0, 1}};
        _figure.Add(loft.Build(_figure.isFine ? 14 : 12, _figure.isFine ? 2 : 1, Atlas::HEAD));
        _figure.surfaces["head"] = loft;
        _figure.AddJoint("Mouth", "Head", _skull + vec3(0, lipY, root + 0.8f * snout.z));

        // The length is counted from the hinge, which lies behind the skull's centre. The chin
        // therefore ends at 0.93 of the snout, just short of the upper tip at 1.03. The call also
        // makes the joint "Jaw", which the gullet needs below.
        AddJaw(_skull + vec3(0, lipY, -0.25f * skull.z), root + 0.25f * skull.z + 0.93f * snout.z,
               {0.82f * skull.x, 0.84f * snoutWidth, 0.84f * snoutWidth * tip}, head["jaw"]->Float(0.42f) * skull.y);
        // The neck runs on into the skull, and would show in an open mouth without this in front of it.
        Mesh gullet = Ellipsoid(skull * vec3(0.68f, 0.4f, 0.62f), 8, 3).Move(_skull + vec3(0, lipY, 0.2f * skull.z));
        // Shared between both joints, the gullet follows an opening jaw part of the way, so that
        // it keeps filling the gap.
        _figure.Add(DyeFixed(gullet, GULLET_COLOR)
                        .Bind(Binding::Between(_figure.FindJoint("Head"), _figure.FindJoint("Jaw"), 0.4f)));
        AddTeeth(loft, head["teeth"]->Int(0), head["fang"]->Float(0.17f));

        const float eyeSize = _traits["eyes"]["size"]->Float();
        const Anchor socket = loft.At(0.9f, _traits["eyes"]["angle"]->Float(50));
        // The eyeball is sunk by a fifth of its size along the surface normal. The gaze is fixed,
        // so changing `angle` moves the eye without turning it.
        AddEyes(_figure, socket.position - socket.normal * 0.2f * eyeSize, {0.7f, 0.28f, 0.7f},
                eyeSize * vec3(0.95f, 1.05f, 0.72f));
    }

    /// `widths` are taken at the hinge, the middle and the chin.
    void AddJaw(vec3 hinge, float length, vec3 widths, float depth) {
        const auto section = [&](float mark, float along, float width, float share) {
            // Nearly all the thickness goes below the centre line, which leaves the jaw's upper
            // side almost flat. The drop of 0.03 keeps it clear of the lip line.
            return Station{mark, hinge + vec3(0, -0.03f, along * length), width, 0.06f * share, depth * share};
        };
        const Loft jaw{.stations = {section(0, -0.2f, 0, 0), section(0.2f, 0.08f, widths.x, 1.1f),
                                    section(0.5f, 0.52f, widths.y, 0.9f), section(0.8f, 0.87f, 0.86f * widths.z, 0.68f),
                                    section(1, 1, 0, 0)},
                       .chain = {_figure.AddJoint("Jaw", "Head", hinge)},
                       .roundness = 0.85f,
                       .axis = {0, 0, 1}};
        _figure.Add(jaw.Build(8, _figure.isFine ? 2 : 1, Atlas::JAW));
        _figure.surfaces["jaw"] = jaw;
    }

    void AddTeeth(const Loft& head, int count, float length) {
        for (int i = 0; i < count; i++) {
            const float along = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
            // Teeth run from the front of the snout at mark 1.84 back to 1.05, moved slightly
            // inward. `count` is per side, and a single tooth stands at the front.
            const vec3 base = head.At(glm::mix(1.84f, 1.05f, along), 134).position * vec3(0.93f, 1, 1);
            // The second tooth is the fang; the others shrink towards the back. Four teeth of
            // length 0.16 come out as 0.16, 0.2, about 0.133 and 0.12.
            const float size = length * (i == 1 ? 1.25f : 1 - 0.25f * along);
            Mesh tooth = Spike(base + vec3(0, 0.05f, 0), base + vec3(0.02f, -size, 0), 0.45f * size, 4);
            _figure.AddPair(DyeFixed(tooth, TOOTH_COLOR).Bind(_figure.BoundTo("Head")));
        }
    }

    /// Three claws fanned out from a point.
    void AddClaws(vec3 center, vec3 reach, float spread, float length, float radius, int joint) {
        for (float side : {-1.0f, 0.0f, 1.0f}) {
            // The outer claws start at 80% of `reach`, so the three bases form an arc. `reach`
            // must not be zero, since its direction is what the claws follow.
            const vec3 base = center + reach * (1 - 0.2f * side * side) + vec3(side * spread, 0, 0);
            const vec3 direction = glm::normalize(glm::normalize(reach) + vec3(0.3f * side, -0.2f, 0));
            Mesh claw = Spike(base, base + direction * length, radius, 4);
            _figure.AddPair(_figure.Dye(claw, "horn").Bind(Binding::To(joint)));
        }
    }

    void AddFoot(vec3 center, vec3 radii, int joint) {
        Mesh foot = Ellipsoid(radii, LimbSides(), _figure.isFine ? 4 : 3).Move(center);
        _figure.AddPair(_figure.Dye(foot, "skin").Bind(Binding::To(joint)));
        AddClaws(center, {0, 0, 0.68f * radii.z}, 0.52f * radii.x, 0.75f * radii.z, 0.4f * radii.x, joint);
    }

    void AddHindLegs() {
        const float girth = _traits["legs"]["girth"]->Float();
        const vec3 hip = _hips + vec3(0.72f * _girth.x, -0.15f * _girth.y, 0.05f);
        // A flyer's legs hang to their given length in the air. A biped's reach the ground at 0
        // from wherever the hips are, so its legs' `length` is not read here.
        const float floor = _figure.plan == Plan::Flyer ? hip.y - _traits["legs"]["length"]->Float() : 0;
        const float length = hip.y - floor;
        // The knee is pushed forward by a fifth of the leg, which gives it a bend even at rest. A
        // leg of 1.2 has its knee 0.564 below the hip and 0.24 in front of it.
        const vec3 knee = hip + vec3(0.08f, -0.47f * length, 0.2f * length);
        const vec3 ankle(knee.x, floor + 0.4f * girth, hip.z - 0.04f);
        const std::vector<int> chain = AddLegJoints(_figure, "", "Hips", hip, knee, ankle);
        // The first ring has no radius and lies inward of the hip, which closes the thigh. The
        // knee's 0.5 shares its ring between thigh and shin, so the skin folds there and does not
        // break.
        const std::vector<LimbRing> rings{{hip + girth * vec3(-0.45f, 1.05f, -0.2f), 0, 0},
                                          {hip + girth * vec3(-0.12f, 0.55f, -0.1f), 0.8f * girth, 0},
                                          {glm::mix(hip, knee, 0.3f), girth, 0},
                                          {knee, 0.62f * girth, 0.5f},
                                          {glm::mix(knee, ankle, 0.55f), 0.42f * girth, 1},
                                          {ankle - vec3(0, 0.1f * girth, 0), 0.44f * girth, 1.8f}};
        _figure.AddPair(Limb(_figure.isFine ? Rounded(rings) : rings, chain, 8, Atlas::LEG));
        AddFoot({ankle.x, floor + 0.3f * girth, ankle.z + 0.35f * girth}, girth * vec3(0.72f, 0.38f, 0.98f), chain[2]);
    }

    void AddPillarLegs(const std::string& prefix, const std::string& parent, vec3 top, float share) {
        const float girth = _traits["legs"]["girth"]->Float() * share;
        const vec3 hip = top + vec3(0.68f * _girth.x, -0.25f * _girth.y, 0);
        // An empty prefix means the hind pair. Its knees bend forward and those of the front pair
        // back.
        const vec3 knee(hip.x + 0.07f, 0.52f * hip.y, hip.z + (prefix.empty() ? 0.08f : -0.08f));
        const vec3 ankle(knee.x, 0.12f, hip.z);
        const std::vector<int> chain = AddLegJoints(_figure, prefix, parent, hip, knee, ankle);
        // The last two rings close the leg into a flat sole at height 0. They use bone 2, so the
        // sole follows the foot joint alone, and there is no separate foot mesh.
        _figure.AddPair(Limb({{hip + girth * vec3(-0.4f, 1.1f, 0), 0, 0},
                              {hip + vec3(0, 0.2f * girth, 0), 1.1f * girth, 0},
                              {knee, 0.86f * girth, 0.5f},
                              {{ankle.x, 0.04f, ankle.z}, 0.98f * girth, 2},
                              {{ankle.x, 0, ankle.z}, 0, 2}},
                             chain, _figure.isFine ? 10 : 8, Atlas::LEG));
        AddClaws({ankle.x, 0.3f * girth, ankle.z}, {0, 0, 0.75f * girth}, 0.5f * girth, 0.55f * girth, 0.34f * girth,
                 chain[2]);
    }

    /// `rake` is 1 for knees that point forward and -1 for elbows that point back.
    void AddSprawledLegs(const std::string& prefix, const std::string& parent, vec3 top, float rake) {
        const float girth = _traits["legs"]["girth"]->Float();
        const float reach = _traits["legs"]["length"]->Float();
        const vec3 hip = top + vec3(0.55f * _girth.x, -0.1f * _girth.y, 0);
        // The thigh runs outward almost level and the shin drops from it to the ground. With a
        // length of 0.6 the knee is 0.51 out and 0.06 up, and the ankle is 0.15 further out, level
        // with the hip along the body.
        const vec3 knee = hip + reach * vec3(0.85f, 0.1f, 0.25f * rake);
        const vec3 ankle(knee.x + 0.25f * reach, 0.5f * girth, hip.z);
        const std::vector<int> chain = AddLegJoints(_figure, prefix, parent, hip, knee, ankle);
        _figure.AddPair(Limb({{hip, 1.3f * girth, 0},
                              {glm::mix(hip, knee, 0.7f), 1.1f * girth, 0.1f},
                              {glm::mix(knee, ankle, 0.25f), 0.9f * girth, 0.9f},
                              {ankle, 0.7f * girth, 1.8f}},
                             chain, LimbSides(), Atlas::LEG));
        AddFoot(ankle + vec3(0, -0.1f * girth, 0.5f * girth), girth * vec3(1.25f, 0.5f, 1.45f), chain[2]);
    }

    void AddArms() {
        const Traits arms = _traits["arms"];
        const float length = arms["length"]->Float();
        const float girth = arms["girth"]->Float();
        const vec3 shoulder = _chest + vec3(0.68f * _girth.x, -0.25f * _girth.y, 0.2f * _girth.y);
        const vec3 elbow = shoulder + length * vec3(0.35f, -0.35f, 0.25f);
        const vec3 hand = elbow + length * vec3(-0.02f, 0.03f, 0.5f);
        const std::vector<int> chain = AddArmJoints(_figure, shoulder, elbow, hand);
        _figure.AddPair(Limb({{shoulder - vec3(girth, -girth, 0), 1.3f * girth, 0},
                              {elbow, girth, 0.5f},
                              {hand, 1.05f * girth, 1},
                              {hand + vec3(0, -0.2f, 1) * girth, 0, 1}},
                             chain, LimbSides() - 1, Atlas::ARM));
        // The claws are bound to the forearm because the arm's last rings stop at bone 1, which is
        // also the forearm. Tying only one of the two to the hand joint would pull them apart when
        // the hand turns.
        AddClaws(hand, vec3(0, -0.2f, 0.4f) * girth, 0.6f * girth, arms["claws"]->Float(0.17f), 0.48f * girth,
                 chain[1]);
    }

    void AddFlippers() {
        const glm::vec2 lengths = _traits["flippers"]->Vec2();
        const auto addPair = [&](const std::string& name, const std::string& parent, vec3 top, float length) {
            const vec3 root = top + vec3(0.7f * _girth.x, -0.35f * _girth.y, 0);
            const int joint = _figure.AddJoint(name, parent, root);
            // The scaling flattens the paddle while it is still upright.
            Mesh paddle =
                Lathe({{0.14f, 0}, {0.27f, 0.4f}, {0.2f, 0.78f}, {0, 1}}, 6).Scale(length * vec3(0.35f, 1, 1));
            // The first turn lays the paddle outward and slightly down, and the second sweeps it
            // back by 32 degrees. The order matters, as does moving it last: the turns are about
            // the origin, where its root still is.
            paddle.Rotate({0, 0, -98}).Rotate({0, 32, 0}).Move(root);
            _figure.AddPair(_figure.Dye(paddle, "accent").Bind(Binding::To(joint)));
        };
        addPair("WingR", "Chest", _chest, lengths.x);
        addPair("FlipperR", "Hips", _hips, lengths.y);
    }

    void AddWings() {
        const float span = _traits["wings"]["span"]->Float();
        const float chord = _traits["wings"]["chord"]->Float();
        const float lift = _traits["wings"]["lift"]->Float(0.2f);
        const vec3 root = _chest + vec3(0.5f * _girth.x, 0.55f * _girth.y, 0);
        // The wrist is less than halfway out, and the wing's second joint sits there. The tip is
        // just a point and has no joint.
        const vec3 wrist = root + span * vec3(0.45f, lift, 0.12f);
        const vec3 tip = root + span * vec3(1, 1.1f * lift, -0.16f);
        const std::vector<int> chain{_figure.AddJoint("WingR", "Chest", root),
                                     _figure.AddJoint("WingTipR", "WingR", wrist)};
        const float girth = 0.05f * span;
        _figure.AddPair(Limb({{root, 1.3f * girth, 0}, {wrist, girth, 0.5f}, {tip, 0, 1}}, chain, 5, Atlas::ARM));
        Mesh thumb = Spike(wrist, wrist + vec3(0, 0.04f, 0.16f) * span, 0.8f * girth, 4);
        // The equal shares match the arm's ring at the wrist, so the thumb stays on it when the
        // wing folds.
        _figure.AddPair(_figure.Dye(thumb, "horn").Bind(Binding::Between(chain[0], chain[1], 0.5f)));

        // Even columns end in a finger, and odd ones in the scallop between two fingers.
        constexpr int COLUMNS = 6;
        std::vector<std::vector<Vertex>> rows(2);
        for (int column = 0; column <= COLUMNS; column++) {
            const float out = static_cast<float>(column) / COLUMNS;
            // The leading edge follows the arm: `out` = 0.5 is exactly the wrist, so column 3 of 6
            // lands on it.
            const vec3 edge = out < 0.5f ? glm::mix(root, wrist, 2 * out) : glm::mix(wrist, tip, 2 * out - 1);
            // The membrane narrows along a quarter circle. The extra 0.01 leaves a tenth of the
            // chord at the tip, where the depth would otherwise be 0.
            const float depth = chord * std::sqrt(1.01f - out * out) * (column % 2 == 0 ? 1 : 0.76f);
            // The share is 0 at a third of the way out, 0.5 at the wrist and 1 at two thirds,
            // which gathers the fold around the wrist. It runs from -1 at the root to 2 at the
            // tip, so `Between` also receives values outside 0 to 1.
            const Binding binding = Binding::Between(chain[0], chain[1], 3 * out - 1);
            rows[0].push_back({.position = edge, .uv = Atlas::MEMBRANE.At({out, 0}), .binding = binding});
            rows[1].push_back({.position = edge + depth * vec3(0.25f * out, 0.4f * lift, -1),
                               .uv = Atlas::MEMBRANE.At({out, 1}),
                               .binding = binding});
        }
        Mesh membrane = Grid(rows);
        _figure.AddPair(membrane);
        // The flipped copy shows the membrane from its other side. It is raised by 0.06 so that
        // the two sheets do not coincide.
        _figure.AddPair(membrane.Flip().Move({0, 0.06f, 0}));
    }

    Figure& _figure;
    // Refers to the figure's own traits, so the figure has to outlive this object.
    const Traits& _traits;
    glm::vec2 _girth;  ///< Half the trunk's width and height.
    vec3 _bodyDirection;
    vec3 _hips;
    // The front end of the trunk, where the neck begins; front legs, arms and wings are measured
    // from it.
    vec3 _chest;
    // The centre of the skull and the place of the joint "Head".
    vec3 _skull;
};

}  // namespace

void BuildBeast(Figure& figure) {
    Beast(figure).Build();
}

}  // namespace Creatures
