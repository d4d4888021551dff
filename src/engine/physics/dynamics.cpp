#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <map>
#include <utility>

#include "engine/physics/bullet_bridge.inl"

namespace Engine {

namespace {

constexpr float EDGE_ROUNDING = 0.04f;
constexpr float TOUCHING_DISTANCE = 0.02f;
constexpr float ROLLING_FRICTION = 0.15f;  // Per unit of radius; without it a ball never stops.
constexpr float REST_SPEED = 0.25f;
constexpr float REST_ANGULAR_SPEED = 0.8f;
constexpr float REST_TIME = 0.3f;

struct Fixed {
    std::deque<BulletShape> pieces;
    btCompoundShape compound;
    btCollisionObject object;
};

struct Body {
    Body(const Convex& convex, Dynamics::Filter bodyFilter)
        : form(convex), filter(bodyFilter), shape(convex, EDGE_ROUNDING), object(1.0f, nullptr, shape.Get()) {}

    Convex form;
    Dynamics::Filter filter;
    BulletShape shape;
    btRigidBody object;
    bool isAwake = true;
    std::vector<int> touching;
};

/// Keeps pairs of fixed things out of the broad phase, as well as those whose layers do not meet.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto isFixed = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(isFixed(a) && isFixed(b));
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

/// Bullet takes the share of speed lost in a second, a drag is the rate of that loss.
float DampingOf(float drag) {
    return 1.0f - std::exp(-drag);
}

}  // namespace

struct Dynamics::World {
    std::vector<Impact> Touches();
    void WakeBodiesOn(int id);

    // Declared before `simulation`, whose destructor still visits them.
    std::map<int, Fixed> fixed;
    std::map<int, Body> bodies;
    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
    bool mayBeAwake = false;
};

/// Every contact of a body that is awake, once, ordered by the two ids.
std::vector<Dynamics::Impact> Dynamics::World::Touches() {
    std::vector<Impact> touches;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (!a.isActive() && !b.isActive()) continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            if (contact.getDistance() > TOUCHING_DISTANCE && contact.getAppliedImpulse() <= 0.0f) continue;
            const Vector3 point = FromBullet(contact.getPositionWorldOnB());
            const Vector3 normal = FromBullet(contact.m_normalWorldOnB);
            if (!a.isStaticObject()) touches.push_back({a.getUserIndex(), b.getUserIndex(), point, normal});
            if (!b.isStaticObject()) touches.push_back({b.getUserIndex(), a.getUserIndex(), point, -normal});
            break;
        }
    }
    const auto ids = [](const Impact& touch) { return std::pair(touch.body, touch.other); };
    std::ranges::stable_sort(touches, {}, ids);
    touches.erase(std::ranges::unique(touches, {}, ids).begin(), touches.end());
    return touches;
}

void Dynamics::World::WakeBodiesOn(int id) {
    for (auto& [bodyId, body] : bodies) {
        if (std::ranges::find(body.touching, id) == body.touching.end()) continue;
        body.object.activate();
        mayBeAwake = true;
    }
}

Dynamics::Dynamics(const Vector3& gravity) : _world(std::make_unique<World>()) {
    btDiscreteDynamicsWorld& simulation = _world->simulation;
    simulation.setGravity(ToBullet(gravity));
    simulation.setForceUpdateAllAabbs(false);
    simulation.getPairCache()->setOverlapFilterCallback(&_world->pairFilter);
    // The broad phase balances its tree by address, which must not decide the order in which contacts are solved.
    simulation.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

Dynamics::~Dynamics() = default;

void Dynamics::PlaceFixed(int id, std::span<const Convex> pieces, Filter filter) {
    Remove(id);
    if (pieces.empty()) return;
    Fixed& fixed = _world->fixed[id];
    for (const Convex& piece : pieces) {
        fixed.compound.addChildShape(PoseOf(piece), fixed.pieces.emplace_back(piece, EDGE_ROUNDING).Get());
    }
    fixed.object.setCollisionShape(&fixed.compound);
    fixed.object.setUserIndex(id);
    fixed.object.forceActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the two sides' figures, so these leave the body's own in charge.
    fixed.object.setFriction(1.0f);
    fixed.object.setRestitution(1.0f);
    _world->simulation.addCollisionObject(&fixed.object, static_cast<int>(filter.layer),
                                          static_cast<int>(filter.meets));
}

void Dynamics::PlaceBody(int id, const Convex& shape, Filter filter, const BodyState& state) {
    auto found = _world->bodies.find(id);
    const bool isNew = found == _world->bodies.end() || found->second.filter != filter ||
                       found->second.form.halfSize != shape.halfSize;
    if (isNew) {
        std::vector<int> touching = found == _world->bodies.end() ? std::vector<int>() : found->second.touching;
        Remove(id);
        found = _world->bodies.try_emplace(id, shape, filter).first;
        found->second.touching = std::move(touching);
    }

    Body& body = found->second;
    btRigidBody& object = body.object;
    const float radius = std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
    btVector3 inertia;
    body.shape.Get()->calculateLocalInertia(state.mass, inertia);
    object.setMassProps(state.mass, inertia);
    object.setCenterOfMassTransform(PoseOf(shape));
    object.setUserIndex(id);
    object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(state.usesGravity ? _world->simulation.getGravity() : btVector3(0.0f, 0.0f, 0.0f));
    object.setDamping(DampingOf(state.drag), DampingOf(state.angularDrag));
    object.setFriction(state.friction);
    object.setRollingFriction(ROLLING_FRICTION * radius);
    object.setSpinningFriction(ROLLING_FRICTION * radius);
    object.setRestitution(state.bounciness);
    object.setSleepingThresholds(REST_SPEED, REST_ANGULAR_SPEED);
    object.setCcdMotionThreshold(radius);
    object.setCcdSweptSphereRadius(radius * 0.5f);
    object.setLinearVelocity(ToBullet(state.velocity));
    object.setAngularVelocity(ToBullet(state.angularVelocity));
    object.applyTorqueImpulse(ToBullet(state.angularImpulse));

    if (isNew) _world->simulation.addRigidBody(&object, static_cast<int>(filter.layer), static_cast<int>(filter.meets));
    object.forceActivationState(state.isAsleep ? ISLAND_SLEEPING : ACTIVE_TAG);
    object.setDeactivationTime(0.0f);
    _world->simulation.updateSingleAabb(&object);
    body.isAwake = !state.isAsleep;
    _world->mayBeAwake |= body.isAwake;
}

void Dynamics::Remove(int id) {
    if (const auto body = _world->bodies.find(id); body != _world->bodies.end()) {
        _world->simulation.removeRigidBody(&body->second.object);
        _world->bodies.erase(body);
    } else if (const auto fixed = _world->fixed.find(id); fixed != _world->fixed.end()) {
        _world->simulation.removeCollisionObject(&fixed->second.object);
        _world->fixed.erase(fixed);
        _world->WakeBodiesOn(id);
    }
}

void Dynamics::Step(float seconds, std::vector<Motion>& motions, std::vector<Impact>& impacts) {
    if (!std::exchange(_world->mayBeAwake, false)) return;
    _world->simulation.stepSimulation(seconds, 0);

    const std::vector<Impact> touches = _world->Touches();
    for (auto& [id, body] : _world->bodies) {
        btRigidBody& object = body.object;
        const bool wasAwake = std::exchange(body.isAwake, object.isActive());
        if (!wasAwake && !body.isAwake) continue;

        const btTransform& pose = object.getWorldTransform();
        motions.push_back({id, FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()),
                           FromBullet(object.getLinearVelocity()), FromBullet(object.getAngularVelocity()),
                           !body.isAwake});
        if (!body.isAwake) continue;

        _world->mayBeAwake = true;
        // Bullet's own patience is a global of two seconds.
        if (object.getDeactivationTime() > REST_TIME) object.setDeactivationTime(BT_LARGE_FLOAT);
        const std::vector<int> before = std::exchange(body.touching, {});
        for (const Impact& touch : std::ranges::equal_range(touches, id, {}, &Impact::body)) {
            body.touching.push_back(touch.other);
            if (!std::ranges::binary_search(before, touch.other)) impacts.push_back(touch);
        }
    }
}

}  // namespace Engine
