/*
 * Times frames of a crowded fight in the whole game, without drawing. The constructor of Brawl
 * sets up the scene and lets it run in; the benchmark then hands Frame to FrameTimes once an
 * iteration. The counts of fighting enemies and of drops are taken after the last frame, and show
 * whether the load was still there.
 */
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "characters/enemies/enemy_character.h"
#include "characters/items/drop_item_emitter.h"
#include "characters/items/item.h"
#include "characters/player/playable_character.h"
#include "data/kinds/drop_item_info.h"
#include "frame_times.h"

namespace {

using namespace Engine;
using namespace Tarnwick;

constexpr int DROPS = 200;
constexpr int DROPS_IN_A_HEAP = 10;
constexpr int FIGHT_FRAMES = 1200;

/// The whole game, with the dinosaur and five allies surrounded in the Meadow's arena. Nobody dies.
class Brawl : public Bench::Game {
public:
    explicit Brawl(int enemyCount) {
        BootVeteran();
        const Vector3 centre = Spot(1, "Arena");
        Teleport(centre);
        Player().ChangeStat(EStatType::MaxHP, EStatUnit::Value, 99999, 1e6f, false);
        Player().GetObject().FindDescendant("Absorber")->GetTransform().SetLocalScale(Math::ONE * 0.3f);

        // Spreads count points evenly on a circle: index 10 of 40 is turned by 360 * 10 / 40 = 90
        // degrees.
        const auto around = [&](int index, int count, float radius) {
            return centre + Math::Euler(0, 360.0f * static_cast<float>(index) / static_cast<float>(count), 0) *
                                Math::FORWARD * radius;
        };
        for (int i = 0; i < enemyCount; ++i) {
            // Every fourth enemy is of the first kind: 10 of 40, or 20 of 80.
            const auto* kind =
                Resources::LoadTemplate<EnemyCharacter>(i % 4 == 0 ? "Enemies/Human_SWAT" : "Enemies/Baryonyx_2");
            _enemies.emplace_back(Instantiate(*kind, around(i, enemyCount, 8), Math::IDENTITY))->Init();
        }
        const DropItemInfo heap(EDropItemType::Meat, DROPS_IN_A_HEAP,
                                {{EDropItemType::Meat, EDropItemSize::Small, DROPS_IN_A_HEAP}});
        // 200 drops in heaps of 10 make 20 calls, each at its own point of the circle.
        for (int i = 0; i < DROPS / DROPS_IN_A_HEAP; ++i) {
            DropItemEmitter::EmitItemAsCornShape(heap, around(i, DROPS / DROPS_IN_A_HEAP, 10) + Math::UP,
                                                 DropItemEmitter::DEFAULT_FORCE_FACTOR, -1);
        }
        // These frames run in the constructor, before the timed loop, so the start of the fight is
        // not measured.
        for (int frame = 0; frame < 240; ++frame) Frame();
    }

    void Frame() {
        // Health is refilled before the step, so damage does not add up from one frame to the
        // next.
        Player().RestoreHPAll();
        for (EnemyCharacter* enemy : _enemies) enemy->RestoreHPAll();
        GetRuntime().Step();
    }

    double Fighting() const {
        return static_cast<double>(std::ranges::count(_enemies, EEnemyAIStateType::Battle,
                                                      [](const auto& enemy) { return enemy->AIState(); }));
    }

private:
    std::vector<Ref<EnemyCharacter>> _enemies;
};

/// A frame without drawing. The budget is 2 ms for 40 enemies, and at most twice that for 80.
void Fight(benchmark::State& state) {
    Brawl brawl(static_cast<int>(state.range(0)));
    Bench::FrameTimes times;
    // One iteration is one frame, so the percentile is taken over FIGHT_FRAMES samples.
    for (auto _ : state) times.Measure([&] { brawl.Frame(); });
    times.Report(state, "p99", 0.99);
    state.counters["fighting"] = brawl.Fighting();
    state.counters["drops"] = static_cast<double>(Scene::FindAll<Item>().size());
}
BENCHMARK(Fight)->Arg(40)->Arg(80)->Iterations(FIGHT_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
