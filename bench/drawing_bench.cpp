#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/scene/runtime.h"
#include "support/temporary_folder.h"

namespace {

using namespace Engine;

/// One frame of the map at 540x960 from a given distance, read back so that the drawing has to finish.
void DrawField(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    const Runtime runtime(folder.HeadlessOptions());
    Instantiate(*Ref(Resources::LoadTemplate("Map/Scenery")));
    Transform& camera = CreateObject("Camera")->AddComponent<Camera>()->GetTransform();
    camera.SetEulerAngles({50, 45, 0});
    camera.SetPosition(Vector3(-14, 0, 63) - camera.Forward() * static_cast<float>(state.range(0)));

    RenderWorld& world = Global<RenderWorld>();
    world.Screenshot();
    for (auto _ : state) benchmark::DoNotOptimize(world.Screenshot());
    state.counters["triangles"] = world.Stats().triangles;
    state.counters["batches"] = world.Stats().batches;
}
BENCHMARK(DrawField)->Arg(55)->Arg(95)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
