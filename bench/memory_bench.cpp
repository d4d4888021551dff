/*
 * Plays a long stay in one camp and reports how far the heap has grown by its end.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench_game.h"
#include "characters/player/playable_character.h"
#include "session/counters/event_collector.h"

namespace {

using namespace Engine;

constexpr double MEGABYTE = 1024 * 1024;

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

/// An hour in a camp, killing whatever comes back. The first ten minutes fill the pools; growth is counted after them.
void HourInOnePlace(benchmark::State& state) {
    Bench::Game game;
    game.BootVeteran();
    game.Teleport(game.Spot(3, "Camp2"));
    const auto stay = [&](int minutes) {
        // The time is the game's own, stepped second by second: stay(60) makes 3600 calls of
        // StepSeconds(1).
        for (int second = 0; second < 60 * minutes; ++second) {
            // Health is refilled once in each of those seconds, so damage cannot add up over the
            // hour.
            game.Player().RestoreHPAll();
            game.StepSeconds(1);
        }
    };
    stay(10);
    // Read after the first ten minutes and before the timed loop, so the filling of the pools
    // counts neither as growth nor as time.
    const double settled = HeapMegabytes();
    for (auto _ : state) stay(60);
    state.counters["kills"] = Tarnwick::EventCollector::GetEventCount(Tarnwick::EGlobalEventType::Kill);
    state.counters["resident_MB"] = game.ResidentMegabytes();
    state.counters["heap_MB"] = HeapMegabytes();
    state.counters["growth_MB"] = HeapMegabytes() - settled;
}
BENCHMARK(HourInOnePlace)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
