#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "bench_game.h"
#include "characters/player/playable_character.h"
#include "engine/render/fades_in_front.h"
#include "engine/render/graphics_memory.h"
#include "engine/render/render_world.h"
#include "engine/scene/transform.h"
#include "frame_times.h"
#include "session/progress/user_data.h"
#include "session/screen_manager.h"
#include "support/player/scripted_player.h"
#include "support/sight.h"

namespace {

using namespace Engine;

constexpr int LAST_LEVEL = 15;
constexpr double LONGEST_GAME_SECONDS = 4 * 3600;
constexpr int FRAMES_BETWEEN_VIEWS = 900;

/// Lets the scripted player take a new game to the last level, running each frame through `stepFrame`.
void Play(benchmark::State& state, Bench::Game& game, const std::function<void()>& stepFrame) {
    game.StartSession();
    Testing::ScriptedPlayer player(stepFrame);
    for (auto _ : state) {
        while (Tarnwick::UserData::Level() < LAST_LEVEL && Time::Unscaled() < LONGEST_GAME_SECONDS) player.Act();
    }
    state.counters["level"] = Tarnwick::UserData::Level();
    state.counters["frames"] = static_cast<double>(Time::Frame());
}

/// Every frame of a game, without drawing. The player's own thinking is not counted.
void Playthrough(benchmark::State& state) {
    Bench::Game game;
    Bench::FrameTimes times;
    Play(state, game, [&] { times.Measure([&] { game.Step(); }); });
    times.ReportMean(state);
    times.Report(state, "p99", 0.99);
    times.Report(state, "worst", 1);
    state.counters["resident_MB"] = game.ResidentMegabytes();
}
BENCHMARK(Playthrough)->Iterations(1)->Unit(benchmark::kSecond);

/// The most that was ever resident, though the kernel's count may have been started again since.
double highestPeak = 0;

double PeakMegabytes() {
    return std::max(highestPeak, Bench::Game::PeakMegabytes());
}

/// Reads the kernel's high-water mark since it was last started again, and starts it again from what is resident now.
double TakePeakMegabytes() {
    const double peak = Bench::Game::PeakMegabytes();
    highestPeak = std::max(highestPeak, peak);
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

/// The most that is drawn, the memory that drawing takes and the least share of the dinosaur that could be seen in a
/// look, looking at the same game every fifteen seconds (or as often as the first argument says, in frames), and then
/// minimising it. The share is measured only when the second argument is 1: its extra pictures would count in the
/// peak. Looks in which a creature had faded in front of the dinosaur are counted apart, with the least share of the
/// dinosaur that looked as it does alone in them. Looks while a presentation plays or a full screen hides the field
/// are passed over: the dinosaur is not to be seen then.
void ViewsOfAPlaythrough(benchmark::State& state) {
    Bench::Game game;
    RenderStats most;
    Testing::Sight least;
    int looks = 0;
    int passedOver = 0;
    int hiddenLooks = 0;     // Less than 70 % seen among the meshes.
    int illegibleLooks = 0;  // Less than 70 % made out among the meshes.
    int fadedLooks = 0;      // With a creature faded in front of the dinosaur.
    double leastItselfWhenFaded = 1;
    const auto framesBetweenViews = state.range(0);
    const bool measuresSight = state.range(1) == 1;
    // Another budget for drawing, in megabytes, to see what the peak owes to it.
    std::optional<std::size_t> budget;
    if (const char* megabytes = std::getenv("TARNWICK_DRAWING_BUDGET_MB")) budget = std::stoul(megabytes) << 20;
    // Where each look's rise of resident memory goes, a line a look (frame, level, resident before, peak between looks,
    // peak in the look, resident after, heap before and after, drawing held after).
    std::FILE* lookLog = nullptr;
    if (const char* path = std::getenv("TARNWICK_LOOK_LOG")) lookLog = std::fopen(path, "w");
    int lastLevel = 0;
    Play(state, game, [&] {
        game.Step();
        if (Time::Frame() % framesBetweenViews != 0) return;
        if (budget) GraphicsMemory::Current()->SetBudget(*budget);
        const double residentBefore = Bench::Game::ResidentMegabytes();
        const double heapBefore = Bench::Game::HeapMegabytes();
        const double peakBetween = lookLog ? TakePeakMegabytes() : 0;
        game.Draw();
        if (lookLog) {
            const double peakInLook = TakePeakMegabytes();
            std::fprintf(lookLog, "%lld %d %.1f %.1f %.1f %.1f %.1f %.1f %.1f\n", static_cast<long long>(Time::Frame()),
                         Tarnwick::UserData::Level(), residentBefore, peakBetween, peakInLook,
                         Bench::Game::ResidentMegabytes(), heapBefore, Bench::Game::HeapMegabytes(),
                         static_cast<double>(GraphicsMemory::Current()->Held()) / (1 << 20));
            std::fflush(lookLog);
        }
        most.triangles = std::max(most.triangles, Global<RenderWorld>().Stats().triangles);
        most.batches = std::max(most.batches, Global<RenderWorld>().Stats().batches);
        const int level = Tarnwick::UserData::Level();
        if (std::exchange(lastLevel, level) != level && (level == 1 || level == 5 || level == 10))
            state.counters[fmt::format("peak_MB_{}", level)] = PeakMegabytes();
        const Tarnwick::GameManagerField& field = game.Field();
        if (!field.Player || !measuresSight) return;
        const char* folder = std::getenv("TARNWICK_SCREENSHOTS");
        if (Global<RenderWorld>().WorldRested() || Tarnwick::ScreenManager::IsPlaying()) {
            ++passedOver;
            if (folder)
                Global<RenderWorld>().Screenshot().SavePng(fmt::format("{}/passed_over_{}.png", folder, passedOver));
            return;
        }
        const auto sight = Testing::LookAt(field.Player->GetObject());
        if (!sight) return;
        ++looks;
        least.amongMeshes = std::min(least.amongMeshes, sight->amongMeshes);
        least.amongAll = std::min(least.amongAll, sight->amongAll);
        least.legibleAmongMeshes = std::min(least.legibleAmongMeshes, sight->legibleAmongMeshes);
        const auto faders = Scene::FindAll<FadesInFront>();
        if (std::ranges::any_of(faders, [](const FadesInFront* fader) { return fader->Fade() > 0; })) {
            ++fadedLooks;
            leastItselfWhenFaded = std::min(leastItselfWhenFaded, sight->asItselfAmongMeshes);
        }
        if (sight->amongMeshes < 0.7) {
            ++hiddenLooks;
            if (folder) {
                Global<RenderWorld>().Screenshot().SavePng(fmt::format("{}/hidden_look_{}.png", folder, hiddenLooks));
            }
        }
        if (sight->legibleAmongMeshes < 0.7) {
            ++illegibleLooks;
            if (folder) {
                const Vector3 at = field.Player->GetObject().GetTransform().Position();
                Global<RenderWorld>().Screenshot().SavePng(
                    fmt::format("{}/illegible_look_{}_{:.0f}_{:.0f}_{:.0f}_{:.2f}.png", folder, illegibleLooks, at.x,
                                at.y, at.z, sight->legibleAmongMeshes));
            }
        }
    });
    if (lookLog) std::fclose(lookLog);
    state.counters["triangles"] = most.triangles;
    state.counters["batches"] = most.batches;
    state.counters["looks"] = looks;
    state.counters["looks_passed_over"] = passedOver;
    state.counters["least_seen"] = least.amongMeshes;
    state.counters["least_seen_with_effects"] = least.amongAll;
    state.counters["looks_under_70"] = hiddenLooks;
    state.counters["least_legible"] = least.legibleAmongMeshes;
    state.counters["looks_illegible_under_70"] = illegibleLooks;
    state.counters["looks_with_a_creature_faded"] = fadedLooks;
    state.counters["least_as_itself_when_faded"] = leastItselfWhenFaded;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["resident_MB"] = Bench::Game::ResidentMegabytes();
    state.counters["heap_MB"] = Bench::Game::HeapMegabytes();
    state.counters["drawing_MB"] = static_cast<double>(GraphicsMemory::Current()->Held()) / (1 << 20);

    game.GetRuntime().SetPaused(true);
    game.Step(60);
    state.counters["paused_MB"] = Bench::Game::ResidentMegabytes();
    state.counters["paused_heap_MB"] = Bench::Game::HeapMegabytes();
    game.GetRuntime().SetPaused(false);
    game.Draw();
    state.counters["resumed_MB"] = Bench::Game::ResidentMegabytes();
}
BENCHMARK(ViewsOfAPlaythrough)
    ->Args({FRAMES_BETWEEN_VIEWS, 1})
    ->Args({FRAMES_BETWEEN_VIEWS, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
