/*
 * Times steps of a headless runtime under two loads, busy agents among triggers and routines, and
 * a quiet field of animated enemies; a third benchmark times setting up the field and its
 * navigation. Shared helpers scatter objects at random over one field. A runtime has to exist
 * before they are called, and the field has to be laid before agents are added, since each starts
 * at a point sampled from the walkable ground.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/runtime.h"
#include "support/temporary_folder.h"

namespace {

using namespace Engine;

constexpr float HALF_FIELD = 200.0f;
constexpr float AGENTS_TO_FILL_FIELD = 600.0f;
constexpr int ROCKS = 600;

// Stays 10 units inside the edge: x and z run from -190 to 190, so draws of 0.5 and -1 give (95,
// 0, -190).
Vector3 Anywhere() {
    return Vector3(Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)) * (HALF_FIELD - 10);
}

SceneObject& Place(std::string_view layer, Vector3 position) {
    SceneObject& object = *CreateObject("Thing");
    object.SetLayer(Layers::Find(layer));
    object.GetTransform().SetPosition(position);
    return object;
}

/// Walkable ground as large as the game's map, strewn with rocks.
void LayField() {
    SceneObject& ground = Place("Ground", Math::ZERO);
    // Switched off while the polygons and the collider are filled in, and on again once both are
    // complete.
    ground.SetActive(false);
    *ground.AddComponent<NavGround>()->FindField<std::vector<GroundPolygon>>("_polygons") = {
        {{-HALF_FIELD, -HALF_FIELD}, {HALF_FIELD, -HALF_FIELD}, {HALF_FIELD, HALF_FIELD}, {-HALF_FIELD, HALF_FIELD}}};
    auto* floor = ground.AddComponent<BoxCollider>();
    // The box is 4 high and centred at -2, so it reaches from -4 to 0 and its top is level with
    // the placed objects.
    floor->SetSize({2 * HALF_FIELD, 4, 2 * HALF_FIELD});
    floor->SetCenter({0, -2, 0});
    ground.SetActive(true);
    for (int i = 0; i < ROCKS; ++i) Place("Obstacle", Anywhere()).AddComponent<SphereCollider>()->SetRadius(1.2f);
}

// Does no work of its own on a report, so what is measured is the cost of finding and delivering
// overlaps.
class Watcher : public Component, public ITriggerListener {
public:
    explicit Watcher(LayerMask layers) : _layers(layers) {}

private:
    LayerMask HeardLayers() const override { return _layers; }
    void OnTriggerStay(Collider* other) override { benchmark::DoNotOptimize(other); }

    LayerMask _layers;
};

void AddSensor(SceneObject& object, float radius, std::string_view heard) {
    object.AddComponent(std::make_unique<Watcher>(Layers::Mask({heard})));
    auto* sphere = object.AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetTrigger(true);
}

Routine Co_Wander(Ref<NavAgent> agent, float rest) {
    // Taken once, so the agent keeps to its surroundings instead of drifting across the field.
    const Vector3 home = agent->GetTransform().Position();
    while (true) {
        co_await Seconds(Random::Range(0.0f, rest));
        // Up to 11.4 units from home on each axis, 190 * 0.06. The wait below also covers a path
        // still being computed, when there is none to follow yet.
        agent->SetDestination(home + Anywhere() * 0.06f);
        while (agent->PathPending() || agent->HasPath()) co_await NextFrame();
    }
}

// Needs a laid field with walkable ground near the given place, because the sampled point is used
// without a test.
NavAgent& AddWanderer(Vector3 near, float rest) {
    SceneObject& object = Place("Enemy", *Navigation::SamplePosition(near));
    object.AddComponent<CapsuleCollider>();
    NavAgent& agent = *object.AddComponent<NavAgent>();
    agent.StartRoutine(Co_Wander(&agent, rest));
    return agent;
}

// Random waits keep the routines from all waking in the same frame.
Routine Co_Doze() {
    while (true) co_await Seconds(Random::Range(0.5f, 3.0f));
}

// The first 300 steps are untimed, so the start of the scene stays out of the figures.
void MeasureFrames(benchmark::State& state, Runtime& runtime) {
    for (int frame = 0; frame < 300; ++frame) runtime.Step();
    for (auto _ : state) runtime.Step();
}

/// Agents that never rest, among triggers that listen for them and routines that wait.
void AgentsTriggersAndRoutines(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    Runtime runtime(folder.HeadlessOptions());
    LayField();
    // Twice as many get twice the room; packed closer they would have four times the overlaps to report.
    const Vector3 spread(static_cast<float>(state.range(0)) / AGENTS_TO_FILL_FIELD, 1, 1);
    // With 300 agents the spread is 0.5, so x runs from -95 to 95 while z keeps its full range;
    // with 600 it is 1. A rest of 0 sends an agent off again without a pause.
    for (int i = 0; i < state.range(0); ++i) AddWanderer(Anywhere() * spread, 0);
    for (int i = 0; i < state.range(1); ++i) AddSensor(Place("Sensor", Anywhere() * spread), 4, "Enemy");
    for (int i = 0; i < state.range(2); ++i) CreateObject("Dozer")->AddComponent<Component>()->StartRoutine(Co_Doze());
    MeasureFrames(state, runtime);
}
BENCHMARK(AgentsTriggersAndRoutines)->Args({300, 500, 1000})->Args({600, 1000, 2000})->Unit(benchmark::kMicrosecond);

/// The game's usual load: animated enemies that mostly stand, each with a sensor, and drops lying about.
void QuietField(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    Runtime runtime(folder.HeadlessOptions());
    LayField();
    // Parsed once and shared by all the enemies.
    const auto controller = AnimatorController::Parse(ContentNode::Parse("states: {Idle: {loop: true}}", "bench"));
    for (int i = 0; i < state.range(0); ++i) {
        // Rests of up to 20 seconds between short walks keep the enemies mostly standing.
        NavAgent& enemy = AddWanderer(Anywhere(), 20);
        enemy.SetRadius(0);
        enemy.GetObject().AddComponent<Animator>()->SetController(controller);
        SceneObject& sensor = Place("Sensor", enemy.GetTransform().Position());
        // Placed at the enemy first and then parented, so the sensor travels with it.
        sensor.GetTransform().SetParent(&enemy.GetTransform());
        // Nothing in this benchmark is put on the "Player" layer, so these sensors cost their
        // upkeep but have nobody to report.
        AddSensor(sensor, 8, "Player");

        SceneObject& drop = Place("AbsorbItem", Anywhere() + Math::UP * 3.0f);
        drop.AddComponent<SphereCollider>();
        drop.AddComponent<RigidBody>();
    }
    MeasureFrames(state, runtime);
}
BENCHMARK(QuietField)->Arg(200)->Unit(benchmark::kMicrosecond);

// Each iteration starts from a new runtime, so no navigation data carries over. Making and
// destroying the runtime is part of the time.
void NavigationBake(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    for (auto _ : state) {
        Runtime runtime(folder.HeadlessOptions());
        LayField();
        benchmark::DoNotOptimize(Navigation::SamplePosition(Math::ZERO));
    }
}
BENCHMARK(NavigationBake)->Unit(benchmark::kMillisecond);

}  // namespace
