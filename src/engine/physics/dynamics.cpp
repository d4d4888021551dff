#include "engine/physics/dynamics.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/contact_points.h"

namespace Engine {

// All of this is plain single-precision arithmetic in a fixed order, so that a drop lands in the same place to the
// last bit on every processor and in every run.
namespace {

constexpr float EDGE_ROUNDING = 0.04f;
constexpr float TOUCHING_DISTANCE = 0.02f;
constexpr float ROLLING_FRICTION = 0.15f;  // Per unit of radius; without it a ball never stops.
constexpr float REST_SPEED = 0.25f;
constexpr float REST_ANGULAR_SPEED = 0.8f;
constexpr float REST_TIME = 0.3f;
constexpr float BOUNCE_SPEED = 1.0f;        // Slower impacts do not bounce, or a resting body would hop on gravity.
constexpr float ALLOWED_OVERLAP = 0.005f;   // Left in place, so that a resting contact stays a contact.
constexpr float OVERLAP_CORRECTION = 0.2f;  // The share of an overlap that is pushed out in one step.
constexpr float MAX_CORRECTION_SPEED = 4.0f;
constexpr float MAX_ANGULAR_SPEED = 60.0f;
constexpr float SMALLEST_HALF_SIZE = 0.001f;  // A scale may be 0, and a body without inertia would spin at once.
constexpr int SOLVER_PASSES = 10;

}  // namespace

struct Dynamics::World {
    struct Body {
        int id = 0;
        Convex form;
        Filter filter;
        float inverseMass = 1.0f;
        Vector3 inverseInertia{1.0f};  ///< About its own axes.
        float drag = 0.0f;
        float angularDrag = 0.0f;
        float friction = 0.0f;
        float bounciness = 0.0f;
        float rollingFriction = 0.0f;
        Vector3 gravity{0.0f};
        Vector3 velocity{0.0f};
        Vector3 angularVelocity{0.0f};
        // Pushes out of overlaps, which move the body in this step but are not kept as its velocity, so they add no
        // energy: a body that sank into the ground rises out of it without hopping.
        Vector3 shift{0.0f};
        Vector3 angularShift{0.0f};
        bool isAwake = true;
        float restTime = 0.0f;
        std::vector<int> touching;  ///< Ascending.

        /// Turns an angular impulse, or a torque, in the world's axes into the change of angular velocity.
        Vector3 TurnBy(const Vector3& impulse) const {
            return form.rotation * (inverseInertia * (glm::conjugate(form.rotation) * impulse));
        }
        Vector3 VelocityAt(const Vector3& offset) const { return velocity + glm::cross(angularVelocity, offset); }
        Vector3 ShiftAt(const Vector3& offset) const { return shift + glm::cross(angularShift, offset); }
        void Push(const Vector3& impulse, const Vector3& offset) {
            velocity += impulse * inverseMass;
            angularVelocity += TurnBy(glm::cross(offset, impulse));
        }
        void Shift(const Vector3& impulse, const Vector3& offset) {
            shift += impulse * inverseMass;
            angularShift += TurnBy(glm::cross(offset, impulse));
        }
        bool IsResting() const {
            return Math::SqrLength(velocity) < REST_SPEED * REST_SPEED &&
                   Math::SqrLength(angularVelocity) < REST_ANGULAR_SPEED * REST_ANGULAR_SPEED;
        }
    };

    struct Fixed {
        Filter filter;
        std::vector<RoundedShape> pieces;
        std::vector<BoundsTree::Leaf> leaves;
    };

    /// One point of contact of a body with a fixed piece or another body, and what the solver has pushed so far.
    struct Contact {
        Body* body = nullptr;
        Body* otherBody = nullptr;  ///< Null for a fixed piece.
        int other = 0;
        ContactPoint at;
        Vector3 offset{0.0f};
        Vector3 otherOffset{0.0f};
        Vector3 tangents[2]{};
        float normalMass = 0.0f;
        float tangentMasses[2]{};
        float friction = 0.0f;
        float targetSpeed = 0.0f;  ///< The least speed apart along the normal.
        float shiftSpeed = 0.0f;   ///< The least speed apart at which it leaves an overlap.
        float pushed = 0.0f;
        float shifted = 0.0f;
        float rubbed[2]{};
        float rollingFriction = 0.0f;
        float turnMasses[3]{};  ///< About the tangents and the normal.
        float braked[3]{};
    };

    explicit World(const Vector3& worldGravity) : gravity(worldGravity) {}

    static bool Meet(Filter first, Filter second) {
        return (first.layer & second.meets) != 0 && (second.layer & first.meets) != 0;
    }
    static RoundedShape ShapeOf(const Body& body) { return RoundedShape::Of(body.form, EDGE_ROUNDING); }
    /// How near a contact must be to count: the body may close that much of a gap within the step.
    static float MarginOf(const Body& body, float seconds) {
        const float reach = glm::length(body.form.halfSize);
        return TOUCHING_DISTANCE + (glm::length(body.velocity) + glm::length(body.angularVelocity) * reach) * seconds;
    }

    void FindContacts(float seconds);
    void AddContacts(Body& body, Body* otherBody, int other, const RoundedShape& first, const RoundedShape& second,
                     float margin);
    void Prepare(Contact& contact, float seconds) const;
    static void Solve(Contact& contact);
    static void SolveShift(Contact& contact);
    void WakeBodiesOn(int id);

    Vector3 gravity;
    std::map<int, Fixed> fixed;
    std::map<int, Body> bodies;
    BoundsTree fixedPieces;
    std::vector<Contact> contacts;
    std::vector<ContactPoint> points;
    std::vector<BoundsTree::Key> near;
    std::vector<Body*> meeting;
    // The lists of a step, kept between steps so that they need not grow again.
    std::vector<int> wasAwake;
    std::vector<Impact> touches;
    std::vector<int> touchedBefore;
    bool mayBeAwake = false;
};

void Dynamics::World::FindContacts(float seconds) {
    contacts.clear();
    fixedPieces.Settle();

    // Bodies against each other first, each pair once, so that a sleeping body that is hit wakes in time to meet the
    // ground too. Few layers let bodies meet, and only bodies on those are paired.
    std::uint32_t met = 0;
    for (const auto& [id, body] : bodies) met |= body.filter.meets;
    meeting.clear();
    for (auto& [id, body] : bodies) {
        if ((body.filter.layer & met) != 0) meeting.push_back(&body);
    }
    for (auto first = meeting.begin(); first != meeting.end(); ++first) {
        for (auto second = std::next(first); second != meeting.end(); ++second) {
            Body& a = **first;
            Body& b = **second;
            if ((!a.isAwake && !b.isAwake) || !Meet(a.filter, b.filter)) continue;
            const float margin = std::max(MarginOf(a, seconds), MarginOf(b, seconds));
            const Vector3 apart = glm::abs(a.form.center - b.form.center) - a.form.Reach() - b.form.Reach();
            if (apart.x > margin || apart.y > margin || apart.z > margin) continue;
            const std::size_t before = contacts.size();
            AddContacts(a, &b, b.id, ShapeOf(a), ShapeOf(b), margin);
            // It keeps its rest time, so that it can fall asleep again with the other.
            if (contacts.size() > before) a.isAwake = b.isAwake = true;
        }
    }

    for (auto& [id, body] : bodies) {
        if (!body.isAwake) continue;
        const float margin = MarginOf(body, seconds);
        const RoundedShape shape = ShapeOf(body);
        near.clear();
        fixedPieces.Collect(body.form.center, body.form.Reach() + margin, near);
        std::ranges::sort(near);
        for (const BoundsTree::Key key : near) {
            const Fixed& piece = fixed.at(key.collider);
            if (Meet(body.filter, piece.filter)) {
                AddContacts(body, nullptr, key.collider, shape, piece.pieces[key.piece], margin);
            }
        }
    }
}

void Dynamics::World::AddContacts(Body& body, Body* otherBody, int other, const RoundedShape& first,
                                  const RoundedShape& second, float margin) {
    points.clear();
    Engine::FindContacts(first, second, margin, points);
    for (const ContactPoint& point : points)
        contacts.push_back({.body = &body, .otherBody = otherBody, .other = other, .at = point});
}

void Dynamics::World::Prepare(Contact& contact, float seconds) const {
    Body& body = *contact.body;
    const Vector3& normal = contact.at.normal;
    contact.offset = contact.at.point - body.form.center;
    const auto massAlong = [&](const Vector3& direction) {
        float inverse =
            body.inverseMass +
            glm::dot(direction, glm::cross(body.TurnBy(glm::cross(contact.offset, direction)), contact.offset));
        if (const Body* other = contact.otherBody) {
            inverse += other->inverseMass +
                       glm::dot(direction, glm::cross(other->TurnBy(glm::cross(contact.otherOffset, direction)),
                                                      contact.otherOffset));
        }
        return inverse > 0.0f ? 1.0f / inverse : 0.0f;
    };

    float bounciness = body.bounciness;
    contact.friction = body.friction;
    contact.rollingFriction = body.rollingFriction;
    Vector3 relative = body.VelocityAt(contact.offset);
    if (Body* other = contact.otherBody) {
        contact.rollingFriction = body.rollingFriction * other->friction + other->rollingFriction * body.friction;
        contact.otherOffset = contact.at.point - other->form.center;
        bounciness *= other->bounciness;
        contact.friction *= other->friction;
        relative -= other->VelocityAt(contact.otherOffset);
    }
    // Any unit direction across the normal will do, as long as it is always the same one.
    const Vector3 across = std::abs(normal.x) < 0.6f ? Math::RIGHT : Math::UP;
    contact.tangents[0] = Math::Normalize(glm::cross(normal, across));
    contact.tangents[1] = glm::cross(normal, contact.tangents[0]);
    contact.normalMass = massAlong(normal);
    for (int i = 0; i < 2; ++i) contact.tangentMasses[i] = massAlong(contact.tangents[i]);
    for (int i = 0; i < 3; ++i) {
        const Vector3& axis = i < 2 ? contact.tangents[i] : normal;
        float inverse = glm::dot(axis, body.TurnBy(axis));
        if (const Body* other = contact.otherBody) inverse += glm::dot(axis, other->TurnBy(axis));
        contact.turnMasses[i] = inverse > 0.0f ? 1.0f / inverse : 0.0f;
    }

    const float approach = glm::dot(relative, normal);
    const float separation = contact.at.separation;
    const float bounce = approach < -BOUNCE_SPEED ? -approach * bounciness : 0.0f;
    if (separation > 0.0f) {
        // It may close the gap but not pass it; one that would, and bounces, bounces a little early.
        const bool arrives = approach * seconds + separation < 0.0f;
        contact.targetSpeed = arrives && bounce > 0.0f ? bounce : -separation / seconds;
    } else {
        contact.targetSpeed = bounce;
        const float overlap = std::max(-separation - ALLOWED_OVERLAP, 0.0f);
        contact.shiftSpeed = std::min(overlap * OVERLAP_CORRECTION / seconds, MAX_CORRECTION_SPEED);
    }
}

void Dynamics::World::Solve(Contact& contact) {
    Body& body = *contact.body;
    Body* other = contact.otherBody;
    const auto relativeVelocity = [&] {
        Vector3 relative = body.VelocityAt(contact.offset);
        if (other) relative -= other->VelocityAt(contact.otherOffset);
        return relative;
    };
    const auto push = [&](const Vector3& impulse) {
        body.Push(impulse, contact.offset);
        if (other) other->Push(-impulse, contact.otherOffset);
    };

    const float speed = glm::dot(relativeVelocity(), contact.at.normal);
    const float pushed = std::max(contact.pushed + (contact.targetSpeed - speed) * contact.normalMass, 0.0f);
    push(contact.at.normal * (pushed - contact.pushed));
    contact.pushed = pushed;

    // Friction holds against sliding in any direction, up to its share of the push.
    const Vector3 relative = relativeVelocity();
    float rubbed[2];
    for (int i = 0; i < 2; ++i)
        rubbed[i] = contact.rubbed[i] - glm::dot(relative, contact.tangents[i]) * contact.tangentMasses[i];
    const float limit = contact.friction * contact.pushed;
    const float total = std::sqrt(rubbed[0] * rubbed[0] + rubbed[1] * rubbed[1]);
    if (total > limit) {
        const float scale = total > 0.0f ? limit / total : 0.0f;
        rubbed[0] *= scale;
        rubbed[1] *= scale;
    }
    push(contact.tangents[0] * (rubbed[0] - contact.rubbed[0]) + contact.tangents[1] * (rubbed[1] - contact.rubbed[1]));
    contact.rubbed[0] = rubbed[0];
    contact.rubbed[1] = rubbed[1];

    // Rolling friction brakes turning about each axis, up to its share of the push; without it a ball never stops.
    const float brake = contact.rollingFriction * contact.pushed;
    for (int i = 0; i < 3; ++i) {
        const Vector3& axis = i < 2 ? contact.tangents[i] : contact.at.normal;
        Vector3 turning = body.angularVelocity;
        if (other) turning -= other->angularVelocity;
        const float braked =
            std::clamp(contact.braked[i] - glm::dot(turning, axis) * contact.turnMasses[i], -brake, brake);
        const Vector3 impulse = axis * (braked - contact.braked[i]);
        body.angularVelocity += body.TurnBy(impulse);
        if (other) other->angularVelocity -= other->TurnBy(impulse);
        contact.braked[i] = braked;
    }
}

void Dynamics::World::SolveShift(Contact& contact) {
    if (contact.shiftSpeed <= 0.0f) return;
    Body& body = *contact.body;
    Body* other = contact.otherBody;
    Vector3 relative = body.ShiftAt(contact.offset);
    if (other) relative -= other->ShiftAt(contact.otherOffset);
    const float speed = glm::dot(relative, contact.at.normal);
    const float shifted = std::max(contact.shifted + (contact.shiftSpeed - speed) * contact.normalMass, 0.0f);
    const Vector3 impulse = contact.at.normal * (shifted - contact.shifted);
    body.Shift(impulse, contact.offset);
    if (other) other->Shift(-impulse, contact.otherOffset);
    contact.shifted = shifted;
}

void Dynamics::World::WakeBodiesOn(int id) {
    for (auto& [bodyId, body] : bodies) {
        if (!std::ranges::binary_search(body.touching, id)) continue;
        body.isAwake = true;
        body.restTime = 0.0f;
        mayBeAwake = true;
    }
}

Dynamics::Dynamics(const Vector3& gravity) : _world(std::make_unique<World>(gravity)) {}

Dynamics::~Dynamics() = default;

void Dynamics::PlaceFixed(int id, std::span<const Convex> pieces, Filter filter) {
    Remove(id);
    if (pieces.empty()) return;
    World::Fixed& fixed = _world->fixed[id];
    fixed.filter = filter;
    for (const Convex& piece : pieces) {
        const int index = static_cast<int>(fixed.pieces.size());
        fixed.pieces.push_back(RoundedShape::Of(piece));
        fixed.leaves.push_back(_world->fixedPieces.Insert(piece.center, piece.Reach(), {id, index}));
    }
}

void Dynamics::PlaceBody(int id, const Convex& shape, Filter filter, const BodyState& state) {
    World::Body& body = _world->bodies[id];
    body.id = id;
    body.form = shape;
    body.filter = filter;

    const Vector3 half = glm::max(shape.halfSize, Vector3(SMALLEST_HALF_SIZE));
    const float radius = std::min({half.x, half.y, half.z});
    Vector3 inertia;
    if (shape.kind == Convex::Kind::Sphere) {
        inertia = Vector3(0.4f * state.mass * half.x * half.x);
    } else {
        // A capsule turns much as the box around it does.
        const Vector3 box = shape.kind == Convex::Kind::Box ? half : Vector3(half.x, half.y, half.x);
        const Vector3 square = box * box;
        inertia = Vector3(square.y + square.z, square.x + square.z, square.x + square.y) * (state.mass / 3.0f);
    }
    body.inverseMass = 1.0f / state.mass;
    body.inverseInertia = 1.0f / inertia;
    body.drag = state.drag;
    body.angularDrag = state.angularDrag;
    body.friction = state.friction;
    body.bounciness = state.bounciness;
    body.rollingFriction = ROLLING_FRICTION * radius;
    body.gravity = state.usesGravity ? _world->gravity : Vector3(0.0f);
    body.velocity = state.velocity;
    body.angularVelocity = state.angularVelocity + body.TurnBy(state.angularImpulse);
    body.isAwake = !state.isAsleep;
    body.restTime = 0.0f;
    _world->mayBeAwake |= body.isAwake;
}

void Dynamics::Remove(int id) {
    if (_world->bodies.erase(id) > 0) {
        _world->WakeBodiesOn(id);
    } else if (const auto found = _world->fixed.find(id); found != _world->fixed.end()) {
        for (const BoundsTree::Leaf leaf : found->second.leaves) _world->fixedPieces.Remove(leaf);
        _world->fixed.erase(found);
        _world->WakeBodiesOn(id);
    }
}

void Dynamics::Step(float seconds, std::vector<Motion>& motions, std::vector<Impact>& impacts) {
    World& world = *_world;
    if (!std::exchange(world.mayBeAwake, false)) return;

    std::vector<int>& wasAwake = world.wasAwake;
    wasAwake.clear();
    for (const auto& [id, body] : world.bodies) {
        if (body.isAwake) wasAwake.push_back(id);
    }
    world.FindContacts(seconds);

    for (auto& [id, body] : world.bodies) {
        if (!body.isAwake) continue;
        body.velocity = (body.velocity + body.gravity * seconds) * std::exp(-body.drag * seconds);
        body.angularVelocity *= std::exp(-body.angularDrag * seconds);
    }
    for (World::Contact& contact : world.contacts) world.Prepare(contact, seconds);
    for (int pass = 0; pass < SOLVER_PASSES; ++pass) {
        for (World::Contact& contact : world.contacts) World::Solve(contact);
    }
    for (int pass = 0; pass < SOLVER_PASSES; ++pass) {
        for (World::Contact& contact : world.contacts) World::SolveShift(contact);
    }

    for (auto& [id, body] : world.bodies) {
        if (!body.isAwake) continue;
        const float spin = glm::length(body.angularVelocity);
        if (spin > MAX_ANGULAR_SPEED) body.angularVelocity *= MAX_ANGULAR_SPEED / spin;
        body.form.center += (body.velocity + body.shift) * seconds;
        const Vector3 turn = (body.angularVelocity + body.angularShift) * (seconds * 0.5f);
        body.shift = body.angularShift = Vector3(0.0f);
        const Quaternion& rotation = body.form.rotation;
        body.form.rotation = glm::normalize(rotation + Quaternion(0.0f, turn.x, turn.y, turn.z) * rotation);
    }

    // What touches what, each pair once, from both sides when both are bodies.
    std::vector<Impact>& touches = world.touches;
    touches.clear();
    for (const World::Contact& contact : world.contacts) {
        if (contact.at.separation > TOUCHING_DISTANCE && contact.pushed <= 0.0f) continue;
        const int bodyId = contact.body->id;
        touches.push_back({bodyId, contact.other, contact.at.point, contact.at.normal});
        if (contact.otherBody) touches.push_back({contact.other, bodyId, contact.at.point, -contact.at.normal});
    }
    const auto ids = [](const Impact& touch) { return std::pair(touch.body, touch.other); };
    std::ranges::stable_sort(touches, {}, ids);
    touches.erase(std::ranges::unique(touches, {}, ids).begin(), touches.end());

    std::vector<int>& before = world.touchedBefore;
    for (auto& [id, body] : world.bodies) {
        if (!body.isAwake) continue;
        before.assign(body.touching.begin(), body.touching.end());
        body.touching.clear();
        for (const Impact& touch : std::ranges::equal_range(touches, id, {}, &Impact::body)) {
            body.touching.push_back(touch.other);
            if (!std::ranges::binary_search(before, touch.other)) impacts.push_back(touch);
        }
        body.restTime = body.IsResting() ? body.restTime + seconds : 0.0f;
    }

    // A body falls asleep once it has rested a while, together with every body that it leans on.
    for (auto& [id, body] : world.bodies) {
        if (!body.isAwake || body.restTime <= REST_TIME) continue;
        const bool othersRest = std::ranges::all_of(body.touching, [&](int other) {
            const auto found = world.bodies.find(other);
            return found == world.bodies.end() || !found->second.isAwake || found->second.restTime > REST_TIME;
        });
        if (!othersRest) continue;
        body.velocity = body.angularVelocity = Vector3(0.0f);
        body.isAwake = false;
    }

    for (const auto& [id, body] : world.bodies) {
        if (!body.isAwake && !std::ranges::binary_search(wasAwake, id)) continue;
        motions.push_back(
            {id, body.form.center, body.form.rotation, body.velocity, body.angularVelocity, !body.isAwake});
        world.mayBeAwake |= body.isAwake;
    }
}

}  // namespace Engine
