/*
 * Measures what a step of the runtime costs when the scene holds many objects with little or
 * nothing to do. The objects are made before the timed loop, so only Runtime::Step is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "support/temporary_folder.h"

namespace {

using namespace Engine;

class Spinner : public Component {
    void Update() override { GetTransform().Rotate({0, Time::Delta(), 0}); }
};

// Never ends, so the number of waiting routines stays the same throughout the run.
Routine Co_Doze(float interval) {
    while (true) co_await Seconds(interval);
}

void InactiveObjects(benchmark::State& state) {
    // Declared before the runtime, so that the folder is destroyed after it.
    const Testing::TemporaryFolder folder;
    Runtime runtime(folder.HeadlessOptions());
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* object = CreateObject("Spinner");
        object->AddComponent<Spinner>();
        object->SetActive(false);
    }
    for (auto _ : state) runtime.Step();
}
// The run with no objects is the baseline for the 10000.
BENCHMARK(InactiveObjects)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

void WaitingRoutines(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    Runtime runtime(folder.HeadlessOptions());
    for (int i = 0; i < state.range(0); ++i) {
        CreateObject("Dozer")->AddComponent<Component>()->StartRoutine(Co_Doze(Random::Range(0.5f, 3.0f)));
    }
    for (auto _ : state) runtime.Step();
}
BENCHMARK(WaitingRoutines)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
