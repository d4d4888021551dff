/*
 * Boots the real game onto an emptied arena and checks how enemies notice, fight, flee, die and
 * come back there. OpenStage writes the scene asset, restarts, boots at a level and fills `stage`,
 * so it has to run before Place or StandAt, which measure from that point. From then on damage to
 * the player is gathered in `wounds`, which tests clear before the blow they want to judge. Strike
 * sends damage the other way, with or without an attacker, and the stepping helpers let game time
 * pass until a state is reached.
 */
#include "characters/enemies/enemy_character.h"
#include "characters/enemy_ai/swarm/enemy_swarm.h"
#include "characters/items/item.h"
#include "characters/model/character_model.h"
#include "characters/player/playable_character.h"
#include "data/records/enemy_records.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/skinned_renderer.h"
#include "progression/abilities/ability_data_model.h"
#include "session/counters/event_collector.h"
#include "session/progress/user_data.h"
#include "support/game_fixture.h"
#include "ui/panels/area_marker.h"
#include "ui/panels/enemy_info_view.h"
#include "ui/panels/footboard_timer.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/treasure/treasure_box_object.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;
using enum EEnemyAIStateType;

constexpr int TOP_LEVEL = 15;
// Tag for the stat changes made here. Maximum health and damage reduction are separate stats, so
// both can carry the same number.
constexpr int STURDY_SOURCE = 99999;

/// The real game, with the Meadow's arena as an empty stage and a dinosaur that neither bites nor dies.
class EnemyTest : public GameFixture {
protected:
    // The order matters: the scene asset is written before Restart, and the arena spot and the
    // player are looked up after Boot.
    void OpenStage(int level) {
        WriteAsset("World/Enemies.yaml", R"(
components: {PathHelper: {_paths: [{_pathID: 1, _points: [West, East, North]}]}}
children:
  - {name: West, position: [-38, 0, -34]}
  - {name: East, position: [-28, 0, -36]}
  - {name: North, position: [-33, 0, -27]}
  - {name: Extra, from: Enemies/Armadilo, position: [33, 0, -18]})");
        Restart();
        Boot(level);
        stage = Spot(1, "Arena");
        // Without its attack range and absorber the player neither bites the enemies nor picks up
        // what they drop, so kills come from Strike and fallen items stay countable.
        Player().GetObject().FindDescendant("AttackRange")->SetActive(false);
        Player().GetObject().FindDescendant("Absorber")->SetActive(false);
        Player().ChangeStat(EStatType::MaxHP, EStatUnit::Value, STURDY_SOURCE, 100000, false);
        Player().RestoreHPAll();
        // The event is shared by all characters, so the victim is compared with the player.
        // Otherwise the blows dealt by Strike would land in `wounds` too.
        CharacterBase::OnDamagedEvent().Add(this, [this](Transform* victim, const AttackData& hit) {
            if (victim == &Player().GetTransform()) wounds.push_back(hit.Damage());
        });
        StandAt(12);
    }

    // `fields` is the inside of the EnemyCharacter block, so a caller's text replaces the default
    // path instead of adding to it. Doubled braces in the format string come out as single ones.
    // Init is called by hand after spawning; a test that spawns enemies without Place has to do
    // that itself.
    EnemyCharacter& Place(EEnemyType type, std::string_view fields = "_pathID: 1") {
        auto& enemy = Spawn<EnemyCharacter>(
            fmt::format("{{from: Enemies/{}, position: [{}, 0, {}], components: {{EnemyCharacter: {{{}}}}}}}",
                        EnumName(type), stage.x, stage.z, fields));
        enemy.Init();
        return enemy;
    }

    // The direction is normalised, so StandAt(4) puts the player 4 units from the stage point, on
    // the diagonal towards negative x and z.
    void StandAt(float distance) { Teleport(stage + Math::Normalize(Vector3(-1, 0, -1)) * distance); }
    // A null attacker hurts the enemy without giving it anyone to turn on, which serves for damage
    // that must not start a fight.
    void Strike(EnemyCharacter& enemy, int damage, ICharacter* attacker) {
        AttackData hit;
        hit.SetDamage(static_cast<float>(damage));
        enemy.Damage(hit, attacker);
    }
    /// The wait runs on unscaled time, so everything else can stand still.
    void SkipRespawnWait(float seconds) {
        Time::SetScale(0);
        for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end;) GetRuntime().Step(Time::MAX_DELTA);
        // Whatever depends on scaled time has stood still until here, so 0.3 seconds follow in
        // which the enemy can get up.
        Time::SetScale(1);
        StepSeconds(0.3);
    }
    float DistanceTo(const EnemyCharacter& enemy) const {
        return glm::distance(enemy.GetTransform().Position(), PlayerPosition());
    }
    static bool IsShown(const EnemyCharacter& enemy, std::string_view part) {
        return enemy.GetObject().Find(part)->IsActiveInScene();
    }
    // A visible model is not enough, as it may still be playing its death. Both conditions
    // together mean that the enemy is on its feet.
    static bool IsStanding(const EnemyCharacter& enemy) {
        return IsShown(enemy, "Model") && enemy.CurrAnimHash() != Animator::StringToHash("Die");
    }

    Vector3 stage{};
    std::vector<int> wounds;
};

// Timid and Defensive kinds stay calm until they are struck, Shy and Hostile ones react to the
// player's presence. Once roused, the first two flee and the last two fight.
enum class ETemper { Timid, Shy, Defensive, Hostile };

struct Kinds {
    ETemper temper;
    std::vector<int> types;
};

// The numbers are cast to EEnemyType. The 58 entries have to match the enum's member count less
// one, so a new member needs an entry here. A number listed twice would break the check that its
// kind was killed once.
const Kinds ALL_KINDS[] = {
    {ETemper::Timid, {100, 101, 115, 117, 200, 204, 205, 207, 208}},
    {ETemper::Shy, {105, 203, 206}},
    {ETemper::Defensive,
     {103, 104, 106, 107, 108, 113, 116, 118, 119, 121, 122, 123, 125, 126, 129, 212, 214, 302, 303, 306}},
    {ETemper::Hostile, {102, 109, 110, 111, 112, 114, 120, 124, 127, 128, 201, 202, 209,
                        210, 211, 213, 215, 300, 301, 304, 305, 307, 308, 309, 310, 400}},
};

TEST_F(EnemyTest, EveryKindNoticesFightsOrFleesDiesDropsAndComesBack) {
    OpenStage(TOP_LEVEL);
    int kills = 0;
    for (const auto& [temper, types] : ALL_KINDS) {
        for (const int number : types) {
            SCOPED_TRACE(number);
            const auto type = static_cast<EEnemyType>(number);
            const EnemyUnitData& row = *EnemyUnitData::GetDataByEnemyType(type);
            // One unit beyond the kind's own range, but at most 4 away: a range of 1.5 puts the
            // player at 2.5, a range of 5 at 4.
            StandAt(std::min(4.0f, row.range + 1));
            wounds.clear();
            EnemyCharacter& enemy = Place(type);
            Step(5);
            ASSERT_EQ(enemy.Target(), &Player());
            // Having a target does not mean acting on it yet. Calm kinds already know the player
            // but still idle or wander.
            const bool isCalm = enemy.AIState() == Idle || enemy.AIState() == Move;
            EXPECT_EQ(isCalm, temper == ETemper::Timid || temper == ETemper::Defensive);

            if (isCalm) Strike(enemy, 1, &Player());
            if (temper == ETemper::Timid || temper == ETemper::Shy) {
                EXPECT_EQ(enemy.AIState(), Flee);
                // The player stood at most 4 units away, so a distance above 6 means that the
                // enemy has really run and not just changed its state.
                EXPECT_TRUE(StepUntil([&] { return DistanceTo(enemy) > 6; }, 2));
                EXPECT_TRUE(wounds.empty());
            } else {
                ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 4));
                EXPECT_GE(wounds[0], row.MinDmg());
                EXPECT_LE(wounds[0], row.MaxDmg());
                EXPECT_TRUE(IsShown(enemy, "Overhead/Alert"));
            }

            // Counted afresh for each kind, because with the absorber off, items of earlier kinds
            // may still be lying about.
            const std::size_t itemsBefore = Scene::FindAll<Item>().size();
            // The full health is dealt even where the provoking blow has already taken a point, so
            // this kills in either case.
            Strike(enemy, row.hp, &Player());
            EXPECT_TRUE(enemy.IsRegenState());
            EXPECT_GT(Scene::FindAll<Item>().size(), itemsBefore);
            // The general counter runs on through all kinds, while the count for one kind must
            // stand at 1.
            EXPECT_EQ(EventCollector::GetEventCount(EGlobalEventType::Kill), ++kills);
            EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::Kill_SpecificEnemy, number), 1);
            EXPECT_EQ(Scene::FindFirst<Footboard_Timer>() != nullptr, row.show_delay_time);
            if (enemy.Rarity() == EEnemyRarityType::Champion) {
                TreasureBoxObject* box = TreasureBoxManager::TryGetTreasureBoxObj(EConditionType::BossKill, row.id);
                ASSERT_TRUE(box);
                box->GetObject().SetActive(false);  // Opened, it would switch all damage off.
            }

            StandAt(12);
            // The fall and the vanishing have to play out first, since SkipRespawnWait stops
            // everything but the wait itself.
            ASSERT_TRUE(StepUntil([&] { return !IsShown(enemy, "Model"); }, 7));
            SkipRespawnWait(row.gen_delay_sec);
            EXPECT_EQ(enemy.HP(), row.hp);
            EXPECT_TRUE(IsStanding(enemy));
            EXPECT_LT(glm::distance(enemy.GetTransform().Position(), stage), 2);
            EXPECT_FALSE(Scene::FindFirst<Footboard_Timer>());
            // Removed so that the next kind has the stage point to itself.
            enemy.Release();
            Destroy(&enemy.GetObject());
        }
    }
    EXPECT_EQ(kills, std::ssize(EnumMembers<EEnemyType>()) - 1);
}

TEST_F(EnemyTest, OnlyThePlayerProvokesItAndLeftAloneItHeals) {
    OpenStage(2);
    EnemyCharacter& enemy = Place(EEnemyType::Stegosaurus, "_detectLevel: 3");
    const int fullHP = enemy.HP();
    StandAt(3);
    Strike(enemy, 20, nullptr);
    EXPECT_FALSE(enemy.Target());
    EXPECT_FALSE(enemy.GetObject().GetComponentInChildren<EnemyInfoView>());

    StepSeconds(2.1);
    // One heal falls into the 2.1 seconds and gives back a tenth of full health, rounded up.
    // Adding 9 before the division does the rounding: 95 becomes 104 / 10 = 10, where plain
    // division would give 9.
    EXPECT_EQ(enemy.HP(), fullHP - 20 + (fullHP + 9) / 10);

    Strike(enemy, 1, &Player());
    const int hurtHP = enemy.HP();
    EXPECT_TRUE(enemy.GetObject().GetComponentInChildren<EnemyInfoView>());
    // More than twice the time in which it healed above, yet its health stays put because it now
    // has the player to fight. The info view goes away meanwhile.
    StepSeconds(5.1);
    EXPECT_EQ(enemy.HP(), hurtHP);
    EXPECT_FALSE(enemy.GetObject().GetComponentInChildren<EnemyInfoView>());

    // A swing at someone who has stepped away misses.
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrAnimHash() != Animator::StringToHash("Attack"); }));
    // Waiting for another clip first and for Attack second catches a swing at its start instead of
    // somewhere in the middle.
    ASSERT_TRUE(StepUntil([&] { return enemy.CurrAnimHash() == Animator::StringToHash("Attack"); }));
    wounds.clear();
    // Straight ahead of the enemy, so that the distance and not its facing makes it miss.
    Teleport(enemy.GetTransform().Position() + enemy.GetTransform().Forward() * 6.0f);
    StepSeconds(0.3);
    EXPECT_TRUE(wounds.empty());
}

TEST_F(EnemyTest, HeavyLeatherLessensAPatternsBlowBeforeTheDamageReduction) {
    OpenStage(2);
    EnemyCharacter& enemy = Place(EEnemyType::Stegosaurus);
    // The player's blow gives the enemy a target, and Damage with a single number then hits that
    // target. No frame passes between the calls, so `wounds` holds these two hits and no bite of
    // the enemy's own.
    Strike(enemy, 1, &Player());
    enemy.Damage(1000);

    AbilityDataModel::DEV_SetLevel(EAbilityType::Heavy_Leather, 1);
    const float leather = AbilityDataModel::GetValue(EAbilityCategory::Special, EAbilityType::Heavy_Leather);
    ASSERT_GT(leather, 0);
    Player().ChangeStat(EStatType::Damage_Reduction, EStatUnit::Percent, STURDY_SOURCE, 0.5f, false);
    enemy.Damage(1000);

    ASSERT_EQ(wounds.size(), 2U);
    EXPECT_EQ(wounds[0], 1000);
    // The reductions multiply. With leather at 0.1 and the stat at 0.5, 1000 becomes 900 and then
    // 450, whereas adding them up would give 400. The final stat is read back instead of being
    // assumed, and the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(wounds[1], 1000 * (1 - leather) * (1 - Player().GetFinalStat(EStatType::Damage_Reduction)), 2);
}

TEST_F(EnemyTest, ItsSkinFlashesWhenHitAndKeepsItsTintThroughARestoredRespawnWait) {
    // Written before OpenStage, whose restart comes between this and the spawning. Pure red has no
    // green, so the green channel answers both questions: zero in _Color means that the tint is
    // kept, more than zero in _EmissionColor means a flash.
    WriteAsset("Creatures/Base/Hide.material.yaml", R"({shader: Toon, _Color: "#ff0000"})");
    OpenStage(2);
    EnemyCharacter& enemy = Place(EEnemyType::Special_Stegosaurus, "_detectLevel: 3");
    const auto skin = [&](std::string_view color) {
        return enemy.Model()->SkinRenderer()->GetMaterial()->GetColor(color);
    };
    Strike(enemy, 1, nullptr);
    Step(2);
    EXPECT_GT(skin("_EmissionColor").g, 0);
    StepSeconds(0.5);
    EXPECT_EQ(skin("_EmissionColor").g, 0);

    // The respawn wait begins in the same frame as this flash, so the flash is cut short and must
    // not be left on the skin afterwards.
    Strike(enemy, 1, nullptr);
    // The argument counts as time already waited. One second short of the whole delay, the enemy
    // is standing again within 1.5 seconds.
    enemy.ShowDelayTime(EnemyUnitData::GetDataByEnemyType(enemy.EnemyType())->gen_delay_sec - 1);
    ASSERT_TRUE(enemy.IsRegenState());
    StepSeconds(1.5);
    ASSERT_TRUE(IsStanding(enemy));
    EXPECT_EQ(skin("_EmissionColor").g, 0);
    EXPECT_EQ(skin("_Color").g, 0);
}

TEST_F(EnemyTest, KilledAgainBeforeItReappearsItStaysDownUnderOneCountdown) {
    OpenStage(2);
    EnemyCharacter& enemy = Place(EEnemyType::Special_Stegosaurus, "_detectLevel: 3");
    enemy.ShowDelayTime(EnemyUnitData::GetDataByEnemyType(enemy.EnemyType())->gen_delay_sec - 0.5f);
    // The enemy counts as alive a little before its model is shown again, and the second kill has
    // to land in that gap.
    ASSERT_TRUE(StepUntil([&] { return !enemy.IsDie(); }));
    UserData::OnChangedLevelEvent().Clear();  // Its experience is not to interrupt the play.
    Strike(enemy, enemy.HP(), nullptr);
    StepSeconds(1);
    EXPECT_TRUE(enemy.IsRegenState());
    EXPECT_FALSE(IsShown(enemy, "Model"));
    // The second death must not leave the countdown of the first one running beside its own.
    EXPECT_EQ(Scene::FindAll<Footboard_Timer>().size(), 1U);
}

TEST_F(EnemyTest, CulledAsItFallsItStillComesBackOnItsFeet) {
    OpenStage(2);
    StandAt(8);
    EnemyCharacter& enemy = Place(EEnemyType::Lizard);
    Strike(enemy, enemy.HP(), &Player());
    // A few frames let the fall begin, so that the culling comes in the middle of it.
    Step(5);
    Teleport(Spot(1, "Camp6"));
    ASSERT_TRUE(StepUntil([&] { return enemy.IsCulling(); }, 0.6));
    // Even a minute of waiting does not revive a culled enemy. It gets up once the player is near
    // again.
    SkipRespawnWait(60);
    EXPECT_TRUE(enemy.IsDie());

    StandAt(8);
    StepSeconds(1.5);
    EXPECT_FALSE(enemy.IsDie());
    EXPECT_TRUE(IsStanding(enemy));
    // A killed enemy's model may take up to 7 seconds to vanish in the test of all kinds, so the
    // same span here would show a vanishing left over from before the culling.
    EXPECT_FALSE(StepUntil([&] { return !IsStanding(enemy); }, 7));
}

TEST_F(EnemyTest, CorneredPreyMayAimAWholeRunIntoTheWall) {
    OpenStage(2);
    EnemyCharacter& enemy = Place(EEnemyType::Lizard);
    // Thirty directions, from 180 to 267 degrees in steps of 3.
    for (float angle = 180; angle < 270; angle += 3) {
        const Vector3 beyond = stage + Math::Euler(0, angle, 0) * Math::FORWARD * 30.0f;
        // The point 30 units out is pulled back to the nearest walkable spot, where the enemy is
        // put. Its goal lies another 10 units outwards, so there may be no ground left to cover,
        // and still the run must not count as finished the moment it is ordered.
        const Vector3 edge = *Navigation::SamplePosition(beyond);
        enemy.Warp(edge);
        enemy.MoveDestination(Flee, edge + Math::Normalize(beyond - edge) * 10.0f, 4);
        EXPECT_FALSE(enemy.IsArrived()) << angle;
    }
}

TEST_F(EnemyTest, AHerdGoesRoundItsPathAndAMemberRespawnsAtItsSlot) {
    OpenStage(TOP_LEVEL);
    auto& herd = Spawn<EnemySwarm>(R"(
position: [-38, 0, -34]
components:
  EnemySwarm: {_pathID: 1, _idleDuration: 3, _enemies: [A, B], _rootFormation: Formation,
               _formations: [Formation/Slot1, Formation/Slot2]}
children:
  - {name: Formation, from: Enemies/Base/Formation}
  - {name: A, from: Enemies/Lizard, components: {EnemyCharacter: {_isInSwarm: true}}}
  - {name: B, from: Enemies/Lizard, components: {EnemyCharacter: {_isInSwarm: true}}})");
    const auto members = herd.GetObject().GetComponentsInChildren<EnemyCharacter>();
    // Members spawned along with their herd do not pass through Place, so they are initialised
    // here, ahead of the herd that lists them.
    for (EnemyCharacter* member : members) member->Init();
    herd.Init();

    const auto isNear = [](const EnemyCharacter* member, Vector3 place) {
        return glm::distance(member->GetTransform().Position(), place) < 2.5f;
    };
    // The herd starts at West, so East is its first stop, and reaching East a second time shows
    // that the path closes into a loop. One member near the stop is enough, since their slots lie
    // apart.
    for (const char* stop : {"East", "North", "West", "East"}) {
        const Vector3 place = Scene::Find(fmt::format("Enemies/{}", stop))->GetTransform().Position();
        EXPECT_TRUE(StepUntil([&] { return isNear(members[0], place) || isNear(members[1], place); }, 15)) << stop;
    }

    Strike(*members[1], 100, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !members[1]->IsDie(); }, 15));
    // The slot is read after the respawn, because the formation has travelled on since the herd
    // was spawned.
    EXPECT_TRUE(isNear(members[1], members[1]->Formation()->Position()));
    StepSeconds(0.2);
    EXPECT_TRUE(IsStanding(*members[1]));
}

TEST_F(EnemyTest, EveryBlowOfAChampionIsAnnouncedAndCanBeOutrun) {
    constexpr double REACTION_TIME = 0.35;
    OpenStage(2);
    for (const int number : {300, 301, 304, 305, 307, 308, 400}) {
        SCOPED_TRACE(number);
        StandAt(9);
        EnemyCharacter& champion = Place(static_cast<EEnemyType>(number));
        // A blow is announced either by the champion's own Warning object or by an AreaMarker, so
        // both are looked for.
        const auto isWarning = [&] {
            return IsShown(champion, "Model/Warning/Area") || champion.GetObject().GetComponentInChildren<AreaMarker>();
        };
        // The x scale of whichever mark is in use is taken as the warned radius.
        const auto warnedRadius = [&] {
            const auto* marker = champion.GetObject().GetComponentInChildren<AreaMarker>();
            return (marker ? marker->GetObject() : *champion.GetObject().Find("Model/Warning"))
                .GetTransform()
                .LocalScale()
                .x;
        };
        const Vector3 away = Math::Normalize(Vector3(-1, 0, -1));
        const auto standOff = [&](float distance) {
            Player().GetTransform().SetPosition(champion.GetTransform().Position() + away * distance);
        };
        // The champion keeps to the far side, so that there is room to run.
        ASSERT_TRUE(StepUntil([&] { return champion.AIState() == Battle; }));
        champion.Warp(stage - away * 6.0f);
        // Reckoned from the edge of the body: a champion of radius 1 is faced at 4.3 units.
        const float biting = 3.3f + champion.Radius();

        // Once round its patterns at the very edge of each warning, and once running from it.
        for (int blow = 0; blow < 10; ++blow) {
            standOff(biting);
            ASSERT_TRUE(StepUntil(isWarning, 4));
            // Cleared once the warning shows, so that a hit from before it is not put down to this
            // blow.
            wounds.clear();
            const bool runs = blow >= 5;
            if (runs) {
                StepSeconds(REACTION_TIME);
                // For a warned radius of 4 the line to cross is 4.3 and the goal 4.8, so stopping
                // half a unit short of the goal still ends outside the warning.
                const float safe = warnedRadius() + 0.3f;
                ASSERT_TRUE(WalkTo(champion.GetTransform().Position() + away * (safe + 0.5f), 0.5f));
            } else {
                // A tenth of a unit inside the edge, where the blow still has to land.
                standOff(warnedRadius() - 0.1f);
            }
            ASSERT_TRUE(StepUntil([&] { return !isWarning(); }, 5));
            EXPECT_EQ(wounds.empty(), runs) << "blow " << blow;
        }
        champion.Release();
        Destroy(&champion.GetObject());
    }
}

}  // namespace
}  // namespace Testing
