/*
 * Runs colliders, triggers, rays, sphere overlaps and rigid bodies in small scenes and checks what
 * is reported and where bodies end. Helpers build the objects from formatted scene text, and a
 * probe component writes enters, exits and hits into one log in the order they arrive. The trigger
 * tests change the scene, step it so that physics notices, then take the log, which empties it for
 * the next change. Ray and overlap queries are asked directly and need no probe.
 */
#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Probe : public Component, public ITriggerListener, public ICollisionListener {
public:
    void OnTriggerEnter(Collider* other) override {
        heard.push_back("+" + other->GetObject().Name());
        // Switches its own object off from inside the callback, so physics must cope with a
        // collider that leaves in the middle of reporting.
        if (hidesOnEnter) GetObject().SetActive(false);
    }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider* other) override { heard.push_back("-" + other->GetObject().Name()); }
    void OnCollisionEnter(const Collision& hit) override { heard.push_back("hit " + hit.collider->GetObject().Name()); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    int stays = 0;
    bool hidesOnEnter = false;
};

class PhysicsTest : public Testing::EngineFixture {
protected:
    SceneObject& Place(std::string_view name, std::string_view layer, Vector3 at, std::string_view components) {
        return Spawn(fmt::format("{{name: {}, layer: {}, position: [{}, {}, {}], components: {{{}}}}}", name, layer,
                                 at.x, at.y, at.z, components));
    }
    Probe& Sensor(float radius) {
        const auto collider = fmt::format("SphereCollider: {{_radius: {}, _isTrigger: true}}", radius);
        return *Place("Sensor", "Sensor", Math::ZERO, collider).AddComponent<Probe>();
    }
    SceneObject& Ground() { return Place("Ground", "Ground", {0, -2, 0}, "BoxCollider: {_size: [1000, 4, 1000]}"); }
    RigidBody& Drop(Vector3 at, std::string_view collider = "SphereCollider: {_radius: 0.4}") {
        return *Place("Drop", "AbsorbItem", at, fmt::format("{}, RigidBody: {{}}", collider)).GetComponent<RigidBody>();
    }
    /// Two frames always hold a physics step.
    void Settle() { Step(2); }
};

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToBothSidesOnMeetingLayers) {
    Probe& sensor = Sensor(3);
    SceneObject& rex = Place("Rex", "Player", {1, 0, 0}, "CapsuleCollider: {}");
    Probe& rexProbe = *rex.AddComponent<Probe>();
    // Rock lies inside the sensor, yet its layer does not meet the sensor's, so it must not be
    // heard.
    Place("Rock", "Obstacle", Math::ZERO, "BoxCollider: {}");
    Place("Solid", "Sensor", {100, 0, 0}, "BoxCollider: {}");

    Step(61);
    EXPECT_THAT(sensor.Take(), ElementsAre("+Rex"));
    EXPECT_THAT(rexProbe.Take(), ElementsAre("+Sensor"));
    // Sixty-one frames give 50 stays: they follow the physics steps, which are fewer than the
    // frames.
    EXPECT_EQ(sensor.stays, 50);

    rex.GetTransform().SetPosition({100, 0, 0});
    Settle();
    EXPECT_THAT(sensor.Take(), ElementsAre("-Rex"));
    EXPECT_THAT(rexProbe.Take(), ElementsAre("-Sensor"));
}

TEST_F(PhysicsTest, DeactivationSendsNoExitAndReactivationEntersAgain) {
    Probe& sensor = Sensor(3);
    SceneObject& rex = Place("Rex", "Player", Math::ZERO, "BoxCollider: {}");
    for (SceneObject* side : {&rex, &sensor.GetObject()}) {
        Settle();
        // Drops the enter from settling, so that the next check holds only the effect of switching
        // off and on between two steps.
        sensor.Take();
        side->SetActive(false);
        side->SetActive(true);
        Settle();
        EXPECT_THAT(sensor.Take(), ElementsAre("+Rex"));
    }
    Destroy(&rex);
    Step(4);
    EXPECT_THAT(sensor.Take(), IsEmpty());
}

TEST_F(PhysicsTest, CollidersFollowScaleRadiusAndLayer) {
    Probe& sensor = Sensor(1);
    SceneObject& rex = Place("Rex", "Player", {4, 0, 0}, "BoxCollider: {}");
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { sensor.GetTransform().SetLocalScale(Vector3(4)); }, "+Rex"},
        {[&] { sensor.GetTransform().SetLocalScale(Math::ZERO); }, "-Rex"},
        {[&] { sensor.GetTransform().SetLocalScale(Vector3(4)); }, "+Rex"},
        {[&] { sensor.GetComponent<SphereCollider>()->SetRadius(0.8f); }, "-Rex"},
        {[&] { rex.GetTransform().SetLocalScale({2, 1, 1}); }, "+Rex"},
        {[&] { rex.SetLayer(Layers::Find("Obstacle")); }, "-Rex"},
    };
    // The changes build on one another, so their order matters. Radius 0.8 at scale 4 reaches 3.2,
    // short of the box around x = 4; doubling that box along x brings its near face within reach.
    for (const auto& [change, expected] : changes) {
        change();
        Settle();
        EXPECT_THAT(sensor.Take(), ElementsAre(expected));
    }
}

TEST_F(PhysicsTest, ABulletHitsTheNearestThinTargetEvenInLongFrames) {
    // Far is placed first, so that hearing Near first shows an order by distance and not by
    // creation.
    Place("Far", "Enemy", {0, 0, 9}, "BoxCollider: {_size: [2, 2, 0.1]}");
    Place("Near", "Enemy", {0, 0, 7}, "BoxCollider: {_size: [2, 2, 0.1]}");
    SceneObject& bullet = Place("Bullet", "Projectile", Math::ZERO, "SphereCollider: {_radius: 0.1, _isTrigger: true}");
    Probe& probe = *bullet.AddComponent<Probe>();
    const auto fly = [&] {
        for (int frame = 0; frame < 5; ++frame) {
            // Each frame jumps 50 * MAX_DELTA along z, so a target only 0.1 thick can lie between
            // two positions and must be found on the path.
            bullet.GetTransform().SetPosition({0, 0, 50 * Time::MAX_DELTA * static_cast<float>(frame)});
            GetRuntime().Step(Time::MAX_DELTA);
        }
    };
    fly();
    EXPECT_THAT(probe.Take(), ElementsAre("+Near", "+Far", "-Far", "-Near"));

    // The jump back to the start is a teleport, which touches nothing.
    probe.hidesOnEnter = true;
    // Meeting Near switches the bullet off, so the rest of the flight brings neither Far nor an
    // exit.
    fly();
    EXPECT_THAT(probe.Take(), ElementsAre("+Near"));
}

TEST_F(PhysicsTest, RaysGiveTheNearestSolidHit) {
    Ground();
    Place("Wall", "Obstacle", Math::ZERO, "WallCollider: {_points: [[-9, 10], [9, 10], [9, -9]]}");
    Place("Trunk", "Obstacle", {0, 0, 5}, "CapsuleCollider: {_radius: 1, _height: 8}");
    // Self surrounds most of the ray origins and must not be hit from within; Zone lies ahead of
    // Trunk but is a trigger, which rays pass through.
    Place("Self", "Player", {0, 1, 0}, "SphereCollider: {_radius: 2}");
    Place("Zone", "Obstacle", {0, 1, 2}, "BoxCollider: {_isTrigger: true}");
    const struct {
        Vector3 origin, direction;
        float length;
        std::string name;
        float distance;
    } cases[] = {
        {{0, 1, 0}, {0, 0, 3}, 50, "Trunk", 4},       {{0, 1, 0}, {0, 0, 1}, 3.9f, "", 0},
        {{0, 1, 5}, {0, 0, 1}, 50, "Wall", 4.5f},     {{0, 1, 0}, {1, 0, 0}, 50, "Wall", 8.5f},
        {{0, 1, 0}, {-1, 0, 0}, 50, "", 0},           {{0, 1, 0}, {0, 0, 0}, 50, "", 0},
        {{1.05f, 1, 0}, {0, 0, 1}, 50, "Wall", 9.5f}, {{333, 1, -444}, {0, -1, 1}, 5, "Ground", std::sqrt(2.0f)},
    };
    // Trunk's surface is at z = 4, so length 3.9 just misses it, and direction {0, 0, 3} still
    // gives 4 because its length does not count. Wall's face stands 0.5 before its line: from z =
    // 5, inside Trunk, to 9.5 is 4.5. An empty name with distance 0 means no hit, as for a zero
    // direction.
    for (const auto& ray : cases) {
        const auto hit = Physics::Raycast(ray.origin, ray.direction, ray.length);
        EXPECT_EQ(hit ? hit->collider->GetObject().Name() : "", ray.name);
        EXPECT_NEAR(hit ? hit->distance : 0, ray.distance, 0.001f) << ray.name;
    }
    EXPECT_NEAR(Physics::Raycast({0, 1, 0}, Math::RIGHT, 50)->normal.x, -1, 0.001f);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Math::FORWARD, 50, Layers::Mask({"Enemy"})));
}

TEST_F(PhysicsTest, NothingOfAWallStandsFurtherFromItsLineThanHalfItsThickness) {
    // A round pen of sixteen stretches: a corner that jutted out at a joint would catch whatever slides along it.
    constexpr float RADIUS = 5;
    std::string points;
    for (int corner = 0; corner < 16; ++corner) {
        const float angle = static_cast<float>(corner) * 22.5f * Math::DEG_TO_RAD;
        points += fmt::format("[{}, {}], ", RADIUS * std::cos(angle), RADIUS * std::sin(angle));
    }
    Place("Pen", "Obstacle", Math::ZERO, fmt::format("WallCollider: {{_points: [{}], _isClosed: true}}", points));
    float nearest = 100;
    // The rays go all the way round and meet the sixteen corners exactly, since 22.5 is a multiple
    // of 0.25. Each starts 10 from the middle, so the shortest hit tells how far out the pen
    // stands.
    for (int ray = 0; ray < 1440; ++ray) {
        const Vector3 inwards = Math::Euler(0, static_cast<float>(ray) * 0.25f, 0) * Math::FORWARD;
        const auto hit = Physics::Raycast(Vector3(0, 1, 0) - inwards * 10.0f, inwards, 10);
        ASSERT_TRUE(hit) << "a gap at " << ray * 0.25f << " degrees";
        nearest = std::min(nearest, hit->distance);
    }
    // A joint may reach 5 + 0.5 out, which leaves 4.5. Sharp mitred corners would reach 5 + 0.5 /
    // cos(11.25 degrees), about 5.51, and fail.
    EXPECT_NEAR(nearest, 10 - (RADIUS + 0.5f), 0.005f);
}

TEST_F(PhysicsTest, SphereOverlapsListEachColliderOnce) {
    SceneObject& wall = Place("Wall", "Enemy", Math::ZERO, "WallCollider: {_points: [[-2, 1], [0, 1], [2, 1]]}");
    SceneObject& corner = Place("Corner", "Enemy", {3, 0, 3}, "BoxCollider: {}");
    Place("Rex", "Player", Math::ZERO, "BoxCollider: {}");
    const LayerMask enemies = Layers::Mask({"Enemy"});
    // Two stretches of the wall lie in reach but give one entry. Corner's centre is about 4.24
    // away, out of reach, although its box meets the cube around the sphere.
    EXPECT_THAT(Physics::OverlapSphere(Math::ZERO, 3, enemies), ElementsAre(wall.GetComponent<Collider>()));

    corner.GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(Physics::OverlapSphere(Math::ZERO, 3, enemies).size(), 2u);
}

TEST_F(PhysicsTest, ThrownBodiesLandOnceAndFallAsleep) {
    Ground();
    for (const char* collider : {"SphereCollider: {_radius: 0.4}", "BoxCollider: {_size: 0.8, _center: [0, 0.4, 0]}",
                                 "CapsuleCollider: {_radius: 0.4, _height: 1.2}"}) {
        SCOPED_TRACE(collider);
        RigidBody& body = Drop({300, 3, -300}, collider);
        Probe& probe = *body.GetObject().AddComponent<Probe>();
        body.SetVelocity({0, 5, 0});
        body.AddImpulse({4, 24, 0});
        body.AddAngularImpulse({0.2f, 0.9f, 0});
        EXPECT_EQ(body.Velocity(), Vector3(4, 29, 0));

        ASSERT_TRUE(StepUntil([&] { return !probe.heard.empty(); }, 5));
        EXPECT_EQ(probe.heard.front(), "hit Ground");
        ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }, 3));
        const Vector3 rest = body.GetTransform().Position();
        // The limits are wide because the second collider's box has its origin on its lower face:
        // the origin may end from 0 to 0.8 up, depending on the face that lands.
        EXPECT_NEAR(rest.y, 0.4f, 0.45f);
        EXPECT_NEAR(rest.x, 313, 4);

        probe.Take();
        body.WakeUp();
        StepSeconds(1);
        EXPECT_THAT(probe.heard, IsEmpty());
    }
}

TEST_F(PhysicsTest, SwitchesAndTransformWritesOverruleTheSimulation) {
    Ground();
    RigidBody& body = Drop({0, 50, 0});
    Transform& transform = body.GetTransform();
    const auto falls = [&] {
        const float before = transform.Position().y;
        Step(10);
        return transform.Position().y < before;
    };
    EXPECT_TRUE(falls());
    body.Sleep();
    EXPECT_FALSE(falls());
    transform.SetPosition({7, 80, 0});
    EXPECT_TRUE(falls());
    EXPECT_EQ(transform.Position().x, 7);
    body.SetKinematic(true);
    body.AddImpulse({0, -9, 0});
    EXPECT_FALSE(falls());
    body.SetKinematic(false);
    body.SetUseGravity(false);
    // Without gravity the body hangs still, so neither its old fall nor the impulse given while
    // kinematic has been kept.
    EXPECT_FALSE(falls());
    body.SetUseGravity(true);
    // With its collider scaled to nothing the body must still fall; at scale 2 the radius of 0.4
    // becomes 0.8, the height it rests at.
    transform.SetLocalScale(Math::ZERO);
    EXPECT_TRUE(falls());
    transform.SetLocalScale(Vector3(2));
    ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }));
    EXPECT_NEAR(transform.Position().y, 0.8f, 0.06f);
}

TEST_F(PhysicsTest, TwoRunsEndAlike) {
    const auto run = [&] {
        Restart();
        Ground();
        Place("Pen", "Obstacle", Math::ZERO, "WallCollider: {_points: [[-4, -4], [4, -4], [0, 5]], _isClosed: true}");
        std::vector<RigidBody*> bodies;
        for (int i = 0; i < 30; ++i) {
            bodies.push_back(&Drop({0, 2, 0}, "BoxCollider: {_size: 0.6}"));
            bodies.back()->AddImpulse({Random::Range(-9.0f, 9.0f), 3, Random::Range(-9.0f, 9.0f)});
        }
        StepSeconds(3);
        std::vector<Vector3> places;
        for (const RigidBody* body : bodies) places.push_back(body->GetTransform().Position());
        return places;
    };
    const std::vector<Vector3> first = run();
    // Compared exactly, with no tolerance. The impulses are random draws, so equal runs also need
    // Restart to put the random stream back.
    EXPECT_TRUE(first == run());
    // The pen's farthest corner is about 5.66 from the middle, so a box beyond 6 has got out.
    for (const Vector3& place : first) EXPECT_LT(glm::length(place), 6);
}

}  // namespace
