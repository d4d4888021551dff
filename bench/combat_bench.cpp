#include <benchmark/benchmark.h>

#include "characters/enemies/enemy_character.h"
#include "characters/items/drop_item_emitter.h"
#include "data/kinds/drop_item_info.h"
#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "support/arena.h"
#include "support/temporary_folder.h"

namespace {

using namespace Engine;
using namespace Tarnwick;
using Testing::Arena;

constexpr int DROPS = 200;
constexpr int FRAMES = 1200;

Vector3 Around(float radius) {
    const Vector2 point = Random::InsideUnitCircle() * radius;
    return {point.x, 0, point.y};
}

/// Five allies and a dinosaur that keeps circling, against a crowd that has all noticed it, among drops that do not
/// fit into its cargo. Nobody dies, so the load stays as it is.
void Brawl(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    Runtime runtime(folder.HeadlessOptions());
    Arena arena(10);
    for (const int id : {203, 302, 401, 201, 503}) arena.AddAlly(id);
    arena.Boost(EStatType::MaxHP, 1e9f);
    for (int i = 0; i < state.range(0); ++i) Arena::AddEnemy(EEnemyType::Lava_T_Rex, Around(9));
    const DropItemInfo meat(EDropItemType::Meat, 5, {{EDropItemType::Meat, EDropItemSize::Small, 1}});
    for (int i = 0; i <= DROPS; ++i) DropItemEmitter::EmitItemAsCornShape(meat, Around(12) + Math::UP, 8, -1);

    std::int64_t hits = 0;
    CharacterBase::OnDamagedEvent().Add(&hits, [&](Transform*, const AttackData&) { ++hits; });
    int frame = 0;
    const auto step = [&] {
        arena.Push(3.0f * static_cast<float>(frame++));
        runtime.Step();
    };
    while (frame < 360) step();
    for (auto _ : state) step();
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["drops"] = static_cast<double>(Arena::Drops().size());
}
BENCHMARK(Brawl)->Arg(40)->Arg(80)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
