#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bench_game.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "support/player/scripted_player.h"

namespace {

using namespace Engine;

constexpr double PLAY_SECONDS = 5 * 60;
constexpr std::int64_t FIRST_FRAMES = 900;
constexpr double FRAME_MS = 1000.0 / 60;

/// What the sync hook counts. The hook is a plain function, so this is a static.
struct Syncs {
    std::atomic<int> delayMs = 0;
    std::atomic<int> all = 0;
    std::atomic<int> onMainThread = 0;
    std::thread::id mainThread;
};

Syncs syncs;

void OnSync() {
    ++syncs.all;
    if (std::this_thread::get_id() == syncs.mainThread) ++syncs.onMainThread;
    std::this_thread::sleep_for(std::chrono::milliseconds(syncs.delayMs));
}

/// A new player's first five minutes, played by the scripted player without drawing, while every sync of a saved
/// file takes as many milliseconds as the argument says, as on a phone's flash. It counts the frames that took longer
/// than a frame at 60 Hz and twice that by the wall clock, and the syncs, with those that the main thread waited for:
/// over the whole run and over the first 900 frames from launch. Then it goes to the background, and times how long
/// the pause waits for the disk.
void SlowSyncs(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    syncs.delayMs = static_cast<int>(state.range(0));
    syncs.all = syncs.onMainThread = 0;
    syncs.mainThread = std::this_thread::get_id();
    Files::SetSyncHook(&OnSync);

    int overOneFrame = 0;
    int overTwoFrames = 0;
    int overOneFrameSyncing = 0;
    double worst = 0;
    int mainSyncsEarly = 0;
    int syncsEarly = 0;
    const auto noteEarlySyncs = [&] {
        if (Time::Frame() > FIRST_FRAMES) return;
        mainSyncsEarly = syncs.onMainThread;
        syncsEarly = syncs.all;
    };
    {
        Bench::Game game;
        game.StartSession();
        noteEarlySyncs();
        const double start = Time::Unscaled();
        Testing::ScriptedPlayer player([&] {
            const int mainSyncsBefore = syncs.onMainThread;
            const Clock::time_point before = Clock::now();
            game.Step();
            const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
            overOneFrame += milliseconds > FRAME_MS;
            overTwoFrames += milliseconds > 2 * FRAME_MS;
            overOneFrameSyncing += milliseconds > FRAME_MS && syncs.onMainThread > mainSyncsBefore;
            worst = std::max(worst, milliseconds);
            noteEarlySyncs();
        });
        for (auto _ : state) {
            while (Time::Unscaled() < start + PLAY_SECONDS) player.Act();
        }
        state.counters["frames"] = static_cast<double>(Time::Frame());
        state.counters["syncs"] = syncs.all.load();
        state.counters["main_syncs"] = syncs.onMainThread.load();

        const int syncsBefore = syncs.all;
        const Clock::time_point before = Clock::now();
        game.GetRuntime().SetPaused(true);
        state.counters["pause_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        state.counters["pause_syncs"] = syncs.all - syncsBefore;
    }
    Files::SetSyncHook(nullptr);

    state.counters["over_16ms"] = overOneFrame;
    state.counters["over_33ms"] = overTwoFrames;
    state.counters["over_16ms_syncing"] = overOneFrameSyncing;
    state.counters["worst_ms"] = worst;
    state.counters["syncs_900"] = syncsEarly;
    state.counters["main_syncs_900"] = mainSyncsEarly;
}
BENCHMARK(SlowSyncs)->Arg(0)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
