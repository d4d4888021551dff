#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench_game.h"
#include "characters/character_base.h"
#include "characters/enemies/enemy_character.h"
#include "characters/player/playable_character.h"
#include "engine/render/camera.h"
#include "engine/render/fades_in_front.h"
#include "engine/render/graphics_memory.h"
#include "engine/render/render_world.h"
#include "frame_times.h"
#include "support/screenshot.h"

namespace {

using namespace Engine;
using namespace Tarnwick;

constexpr int FRAMES_AT_A_PLACE = 40;

/// Whole frames at 540x960, with the HUD and five allies, in a zone's home, two of its camps and its champion's arena.
/// With TARNWICK_SCREENSHOTS set, the first frame at each place is saved there.
void DrawZone(benchmark::State& state) {
    Bench::Game game;
    game.BootVeteran();
    Bench::FrameTimes times;
    RenderStats most;
    for (auto _ : state) {
        for (const char* spot : {"Hatcher1", "Camp2", "Camp3", "Arena"}) {
            CharacterBase::SetCanDamage(false);
            game.Teleport(game.Spot(static_cast<int>(state.range(0)), spot) + Vector3(-5, 0, -5));
            game.StepSeconds(3);
            game.Draw();
            if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot(fmt::format("Zone{}{}", state.range(0), spot));
            for (int frame = 0; frame < FRAMES_AT_A_PLACE; ++frame) {
                times.Measure([&] {
                    game.Step();
                    game.Draw();
                });
                most.triangles = std::max(most.triangles, Global<RenderWorld>().Stats().triangles);
                most.batches = std::max(most.batches, Global<RenderWorld>().Stats().batches);
                most.outlineTriangles = std::max(most.outlineTriangles, Global<RenderWorld>().Stats().outlineTriangles);
            }
        }
    }
    times.ReportMean(state);
    times.Report(state, "p99", 0.99);
    state.counters["triangles"] = most.triangles;
    state.counters["batches"] = most.batches;
    state.counters["outlined"] = most.outlineTriangles;
}
BENCHMARK(DrawZone)->DenseRange(1, 8)->Iterations(1)->Unit(benchmark::kSecond);

/// Whole frames with the dinosaur just behind a long-neck in the Meadow's arena, the long-neck faded (1) or not (0).
void DrawBehindABeast(benchmark::State& state) {
    Bench::Game game;
    game.BootVeteran();
    CharacterBase::SetCanDamage(false);
    const Vector3 arena = game.Spot(1, "Arena");
    auto& beast =
        *Instantiate(*Resources::LoadTemplate<EnemyCharacter>("Enemies/Brachiosaurus"), arena, Math::IDENTITY);
    beast.Init();
    for (FadesInFront* fader : beast.GetObject().GetComponentsInChildren<FadesInFront>())
        fader->SetEnabled(state.range(0));
    const Vector3 away = Math::Normalize(Math::Flat(Camera::Main()->GetTransform().Forward()));
    game.Teleport(arena + away * 2.0f);
    game.StepSeconds(1);
    game.Draw();
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot(fmt::format("BehindABeast{}", state.range(0)));
    Bench::FrameTimes times;
    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES_AT_A_PLACE * 2; ++frame) {
            times.Measure([&] {
                game.Step();
                game.Draw();
            });
        }
    }
    times.ReportMean(state);
    times.Report(state, "p99", 0.99);
    state.counters["batches"] = Global<RenderWorld>().Stats().batches;
    state.counters["outlined"] = Global<RenderWorld>().Stats().outlineTriangles;
}
BENCHMARK(DrawBehindABeast)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

/// The first drawing of the field, which a player spends behind the loading screen.
void DrawFirstFrame(benchmark::State& state) {
    Bench::Game game;
    game.Boot();
    for (auto _ : state) game.Draw();
}
BENCHMARK(DrawFirstFrame)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// Frames of the loading screen, with the field set up behind it. `world_rested` counts those in which the field was
/// not drawn.
void DrawLoadingScreen(benchmark::State& state) {
    constexpr int FRAMES = 30;
    Bench::Game game;
    game.StartSession();
    Bench::FrameTimes times;
    int rested = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES; ++frame) {
            times.Measure([&] {
                game.Step();
                game.Draw();
            });
            rested += static_cast<int>(Global<RenderWorld>().WorldRested());
        }
    }
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot("LoadingScreen");
    times.ReportMean(state);
    state.counters["world_rested"] = rested;
}
BENCHMARK(DrawLoadingScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A run across the island, on which scenery and creatures keep coming into sight for the first time.
void DrawJourney(benchmark::State& state) {
    constexpr int FRAMES = 900;
    Bench::Game game;
    game.BootVeteran();
    game.WarmUp();
    const Vector3 from = game.Spot(1, "Start");
    const Vector3 to = game.Spot(8, "Camp4");
    Bench::FrameTimes times;
    for (auto _ : state) {
        for (int frame = 0; frame < FRAMES; ++frame) {
            CharacterBase::SetCanDamage(false);
            game.Player().GetTransform().SetPosition(glm::mix(from, to, static_cast<float>(frame) / FRAMES));
            times.Measure([&] {
                game.Step();
                game.Draw();
            });
        }
    }
    times.ReportMean(state);
    times.Report(state, "p99", 0.99);
    times.Report(state, "worst", 1);
}
BENCHMARK(DrawJourney)->Iterations(1)->Unit(benchmark::kSecond);

/// Back home after long enough in another zone for the budget to have let go of home's pictures, models and scenery:
/// the first frames back, which make them again. The second argument, when not zero, is a budget in megabytes; one
/// large enough to keep everything shows what the same frames cost without making anything again.
void ReturnToAZone(benchmark::State& state) {
    constexpr int FRAMES_AWAY = 300;
    constexpr int FRAMES_BACK = 10;
    Bench::Game game;
    game.BootVeteran();
    if (state.range(1) > 0) GraphicsMemory::Current()->SetBudget(static_cast<std::size_t>(state.range(1)) << 20);
    game.WarmUp();
    const auto stay = [&](Vector3 spot, int frames, Bench::FrameTimes* times) {
        CharacterBase::SetCanDamage(false);
        game.Teleport(spot);
        for (int frame = 0; frame < frames; ++frame) {
            const auto draw = [&] {
                game.Step();
                game.Draw();
            };
            times ? times->Measure(draw) : draw();
        }
    };
    const Vector3 home = game.Spot(1, "Hatcher1") + Vector3(-5, 0, -5);
    stay(home, FRAMES_BACK, nullptr);
    const std::size_t paintingsAtHome = GraphicsMemory::Current()->Count();
    Bench::FrameTimes first;
    Bench::FrameTimes rest;
    for (auto _ : state) {
        stay(game.Spot(static_cast<int>(state.range(0)), "Hatcher1") + Vector3(-5, 0, -5), FRAMES_AWAY, nullptr);
        state.counters["held_away_MB"] = static_cast<double>(GraphicsMemory::Current()->Held()) / (1 << 20);
        stay(home, 1, &first);
        stay(home, FRAMES_BACK, &rest);
    }
    first.Report(state, "first_back", 1);
    rest.Report(state, "worst_after", 1);
    state.counters["resources_home"] = static_cast<double>(paintingsAtHome);
    state.counters["budget_MB"] = static_cast<double>(GraphicsMemory::Current()->Budget()) / (1 << 20);
}
BENCHMARK(ReturnToAZone)->Args({8, 0})->Args({8, 4096})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
