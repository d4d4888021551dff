/*
 * Holds the enemies placed in the world to the data tables, the navigation mesh and the spots of
 * the zone templates. The fixture loads the tables, then spawns the terrain and the enemies, and
 * each test walks the resulting list. Behaviour is looked up from an enemy's kind to its row, from
 * the row to its state group and from there to a state. The first test also initialises the
 * enemies and then the swarms, while the other two work from the positions as spawned.
 */
#include <set>

#include "characters/enemies/enemy_character.h"
#include "characters/enemy_ai/path_helper.h"
#include "characters/enemy_ai/swarm/enemy_swarm.h"
#include "data/records/ai_records.h"
#include "data/records/enemy_records.h"
#include "data/statics/data_base.h"
#include "data/statics/helper.h"
#include "data/statics/parser.h"
#include "engine/navigation/navigation.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;
using enum EEnemyAIStateType;

constexpr int ZONE_COUNT = 8;

class EnemyPlacementTest : public EngineFixture {
protected:
    EnemyPlacementTest() {
        Quillane::Helper::Init(std::make_unique<Quillane::Parser>());
        Quillane::Helper::LoadFromResources();
        Spawn("from: Map/Terrain");
        enemies = Spawn("from: World/Enemies").GetComponentsInChildren<EnemyCharacter>();
    }

    static const EnemyUnitData& RowOf(const EnemyCharacter& enemy) {
        return *EnemyUnitData::GetDataByEnemyType(enemy.EnemyType());
    }
    // Returns the first state of the given type in the enemy's state group. A null result means
    // that the enemy lacks that behaviour, which callers take as an answer and not as an error.
    static const AIStateData* StateOf(const EnemyCharacter& enemy, EEnemyAIStateType type) {
        for (const AIStateGroupData* link : *AIStateGroupData::TryGetDatas(RowOf(enemy).ai_state_group)) {
            if (const AIStateData* state = AIStateData::TryGetData(link->state_id); state->StateType() == type)
                return state;
        }
        return nullptr;
    }
    // Reads the templates without spawning them, so the positions are those stored in the
    // templates. A spot is taken when its name starts with any of the prefixes, so "Nest" also
    // takes a spot called "Nest2".
    static std::vector<const Transform*> Spots(std::initializer_list<std::string_view> prefixes) {
        std::vector<const Transform*> spots;
        for (int zone = 1; zone <= ZONE_COUNT; ++zone) {
            for (const Transform* spot :
                 Resources::LoadTemplate(fmt::format("Map/Spots{}", zone))->GetTransform().Children()) {
                const auto isWanted = [&](std::string_view prefix) {
                    return spot->GetObject().Name().starts_with(prefix);
                };
                if (std::ranges::any_of(prefixes, isWanted)) spots.push_back(spot);
            }
        }
        return spots;
    }

    std::vector<EnemyCharacter*> enemies;
};

TEST_F(EnemyPlacementTest, EveryKindAndEveryStrategyIsOnTheIslandAndOnTheMesh) {
    std::set<EEnemyType> kinds;
    // A strategy is a state type together with a style: Chase with styles 1 and 2 counts twice,
    // while two enemies that share both count once.
    std::set<std::pair<EEnemyAIStateType, int>> strategies;
    for (EnemyCharacter* enemy : enemies) {
        enemy->Init();  // This logs whatever its rows or its path lack.
        kinds.insert(enemy->EnemyType());
        for (const EEnemyAIStateType type : {Idle, Move, Dead, Regen, Return, Chase, Battle, Flee}) {
            if (const AIStateData* state = StateOf(*enemy, type)) strategies.insert({type, state->style});
        }
        EXPECT_TRUE(Navigation::SamplePosition(enemy->OriginPos(), 0.1f)) << enemy->GetObject().Path();
    }
    // One member is taken off for Unknown, which is no real kind.
    EXPECT_EQ(kinds.size(), EnumMembers<EEnemyType>().size() - 1);
    EXPECT_EQ(strategies.size(), 17u);

    // Swarms are set up once all enemies are initialised. Afterwards membership and formation must
    // agree, so an enemy has both or neither.
    EnemySwarmInitializer().Init();
    for (EnemyCharacter* enemy : enemies)
        EXPECT_EQ(enemy->IsInSwarm(), enemy->Formation() != nullptr) << enemy->GetObject().Path();
    // The paths are fetched by the field's name as text, so renaming the field means changing it
    // here too.
    for (const Path& path : *Scene::FindFirst<PathHelper>()->FindField<std::vector<Path>>("_paths")) {
        for (const Transform* point : path.Points()) {
            EXPECT_TRUE(Navigation::SamplePosition(point->Position(), 0.1f)) << point->GetObject().Path();
        }
    }
}

TEST_F(EnemyPlacementTest, NoHunterSeesAPlaceWhereThePlayerHasBusiness) {
    // These two are style numbers from the tables. They are equal by chance, as one belongs to
    // Chase states and the other to Move states.
    constexpr int CHASE_ONLY_WHEN_HURT = 2;
    constexpr int WALKS_A_PATH = 2;
    constexpr float STANDING_ROOM = 3.0f;
    const auto places = Spots({"Start", "Hatcher", "Nest", "QuestGiver", "Cave", "AncientStone", "Upgrader", "Talent"});

    for (const EnemyCharacter* enemy : enemies) {
        const AIStateData* chase = StateOf(*enemy, Chase);
        if (!chase || chase->style == CHASE_ONLY_WHEN_HURT) continue;

        SCOPED_TRACE(enemy->GetObject().Path());
        const AIStateData& move = *StateOf(*enemy, Move);
        // The distance check below measures from the spawn position, so it means something only
        // for an enemy that does not travel with a swarm or along a path.
        EXPECT_FALSE(enemy->IsInSwarm() || move.style == WALKS_A_PATH) << "A hunter stays near its home.";
        for (const Transform* place : places) {
            // The reach is the sum of how far it strays and how far it sees, plus some room. With
            // a style_value of 5 and a detect_range of 8, a place must be more than 16 away.
            EXPECT_GT(glm::distance(place->Position(), enemy->GetTransform().Position()),
                      move.style_value + RowOf(*enemy).detect_range + STANDING_ROOM)
                << place->GetObject().Name();
        }
    }
}

TEST_F(EnemyPlacementTest, PreyIsNeverMoreThanAFewSecondsAway) {
    constexpr float FURTHEST = 26.0f;
    constexpr float STEP = 4.0f;
    constexpr float HALF_ISLAND = 260.0f;
    // Samples a square grid of 130 by 130 points, from -260 to 256 on both axes.
    for (float x = -HALF_ISLAND; x < HALF_ISLAND; x += STEP) {
        for (float z = -HALF_ISLAND; z < HALF_ISLAND; z += STEP) {
            const Vector3 place{x, 0, z};
            // Points without mesh close to height 0 are skipped, as nobody can stand there.
            if (!Navigation::SamplePosition(place, 0.1f)) continue;
            const auto isNear = [&](const EnemyCharacter* enemy) {
                return glm::distance(enemy->GetTransform().Position(), place) < FURTHEST;
            };
            EXPECT_TRUE(std::ranges::any_of(enemies, isNear)) << x << ", " << z;
        }
    }
}

}  // namespace
}  // namespace Testing
