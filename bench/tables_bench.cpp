/*
 * Times loading the data tables from resources, with a new runtime and parser for each iteration
 * set up outside the clock.
 */
#include <benchmark/benchmark.h>

#include "data/statics/helper.h"
#include "engine/scene/runtime.h"
#include "support/temporary_folder.h"

namespace {

/// Includes the templates and pictures that the rows load.
void LoadAllTables(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be destroyed while the clock is stopped.
        auto runtime = std::make_unique<Engine::Runtime>(folder.HeadlessOptions());
        Quillane::Helper::Init(std::make_unique<Quillane::Parser>());
        state.ResumeTiming();
        Quillane::Helper::LoadFromResources();
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
