/*
 * Puts allies into an arena and checks how they keep formation, join fights, use their skills and
 * leave again. Most tests add an ally by its id, set it on a sturdy dummy through SetOnEnemy, step
 * time, and read the hits that the fixture has recorded or the player's stats. SetOnEnemy switches
 * the player off, so that damage to the dummy can be put down to the ally. Tests that compare
 * several allies call Begin for each, because that replaces the arena and empties the hit record.
 */
#include <set>

#include "characters/allies/ally_data_model.h"
#include "characters/allies/ally_unit.h"
#include "characters/arena_fixture.h"
#include "characters/items/item.h"
#include "characters/skills/buff_management_data_model.h"
#include "data/records/ally_records.h"
#include "data/records/skill_records.h"
#include "engine/core/text.h"
#include "session/pools/effect_object.h"

namespace {

using namespace Engine;
using namespace Tarnwick;
using Testing::Arena;
using testing::Contains;
using testing::IsEmpty;

class AlliesTest : public Testing::ArenaFixture {
protected:
    // Ids from the AllyData table: the hundreds run from 1 to 5 and the last digit from 1 to 3.
    static constexpr int SCRATCHER = 101, BITER = 201, ROARER = 203, FIRE_BREATHER = 502, ICE_BREATHER = 503;

    // Both positions are compared after Flat, so a difference in height does not count. The slot
    // indexes the player's formation points, which fill in the order in which allies are added.
    float DistanceToSlot(const AllyUnit& ally, int slot) const {
        return glm::length(Math::Flat(ally.GetTransform().Position() - Player().Formations()[slot]->Position()));
    }

    /// Sets the ally on an enemy ahead of it, with the dinosaur standing by.
    EnemyCharacter& SetOnEnemy(AllyUnit& ally) {
        Player().SetEnabled(false);
        auto& enemy = Arena::AddDummy(STURDY, ally.GetTransform().Position() + Vector3(0, 0, 9));
        // The destination is updated before the target is given, because an idle ally turns a
        // target down, as the test of the moving ally shows.
        arena->Allies().UpdateDestination();
        ally.UpdateTarget(&enemy);
        return enemy;
    }

    // Reads shared static state rather than one ally's, and is 0 while no roar is at work.
    static float Haste() { return AllyBuffManagementDataModel::GetBuffValues(EBuffType::AttackSpeed); }
};

TEST_F(AlliesTest, AnAllyFromADamagedRowStillTakesTheFieldAndSaysWhatIsWrong) {
    // Each case names a table, the text to find in it, the damaged text to put there and the error
    // that must follow.
    const Testing::TableFault cases[] = {
        {"SkillEffectInfo", R"("id": 1, "group": 101, "effect_type": 101, "target_type": 2,)",
         R"("id": 1, "group": 101, "effect_type": 101, "target_type": 77,)",
         "해당 값은 스킬 타겟 타입으로 정의되어 있지 않습니다. value : 77"},
        {"SkillEffectInfo", R"("id": 1, "group": 101, "effect_type": 101,)",
         R"("id": 1, "group": 101, "effect_type": 777,)",
         "해당 값은 스킬 효과 타입으로 정의되어 있지 않습니다. value : 777"},
        {"SkillEffectInfo",
         R"("id": 1, "group": 101, "effect_type": 101, "target_type": 2, "effect_value": 1.5, "value_unit_type": 20,)",
         R"("id": 1, "group": 101, "effect_type": 101, "target_type": 2, "effect_value": 1.5, "value_unit_type": 7,)",
         "해당 값은 스킬 효과 수치 단위 타입으로 정의되어 있지 않습니다. value : 7"},
        {"AllyData", R"("model_path": "Creatures/Ally/101",)", R"("model_path": "",)",
         "id에 해당하는 model path가 존재하지 않습니다. id : 101"},
    };
    AllowError("[AllyData - ParseJson] id(101)의 model_path()가 유효하지 않습니다.");
    AllowError("Prefab이 null이어서 모델을 로드할 수 없습니다.");
    for (const auto& [table, from, to, error] : cases) {
        SCOPED_TRACE(error);
        const std::string path = fmt::format("text/statics/{}_1", table);
        const std::string text = Resources::LoadText(path).value();
        // If the table no longer held this text, the replacement would change nothing and the case
        // would run on good data.
        ASSERT_THAT(text, testing::HasSubstr(from));
        WriteAsset(path + ".json", Engine::Text::Replace(text, from, to));
        ExpectError(error);
        // Begin restarts the runtime, so that the damaged table is the one that gets loaded.
        Begin();
        // The count is taken before the ally is added, so the message must come again because of
        // the ally and not only from loading.
        const int before = CountLogLines(error);
        AllyUnit& ally = arena->AddAlly(SCRATCHER);
        StepSeconds(1);
        EXPECT_GT(CountLogLines(error), before);
        EXPECT_TRUE(ally.GetObject().IsActiveInScene());
        // Puts the good table back, so that the next case has a single fault.
        WriteAsset(path + ".json", text);
    }
}

TEST_F(AlliesTest, TheTeamKeepsItsFormationOnTheRunAndAtRest) {
    Begin(5);
    std::vector<AllyUnit*> team;
    for (const int id : {101, 102, 302, 401, 503}) team.push_back(&arena->AddAlly(id));

    for (const float yaw : {0.0f, 90.0f, -120.0f}) {
        // The distance is taken at the moment the stick is let go, while the team is still
        // catching up, hence the wide 1.5. After a second at rest it has to be 0.1.
        Steer(yaw, 2.5);
        for (int slot = 0; slot < 5; ++slot) EXPECT_LT(DistanceToSlot(*team[slot], slot), 1.5f) << slot;
    }
    StepSeconds(1);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_LT(DistanceToSlot(*team[slot], slot), 0.1f) << slot;
        EXPECT_TRUE(team[slot]->IsArrived()) << slot;
    }
}

TEST_F(AlliesTest, AMovingAllyJoinsTheFightInThePlayersNameAndComesBackAfterIt) {
    AllyUnit& ally = arena->AddAlly(SCRATCHER);
    auto& enemy = Arena::AddDummy(STURDY, {0, 0, 11});
    Steer(0, 1);
    StepSeconds(2);
    EXPECT_THAT(DamageTo(enemy), Contains(2));
    // The ally deals the damage, but the enemy turns on the player.
    EXPECT_EQ(enemy.Target(), &Player());

    // 99 is more than the 6 hit points of this enemy, so it dies at once.
    Strike(Arena::AddDummy(FRAIL, {40, 0, 0}), 99);
    EXPECT_EQ(ally.Target(), &enemy) << "another's death is nothing to it";
    Strike(enemy, 99999);
    StepSeconds(1.5);
    EXPECT_EQ(ally.Target(), nullptr);
    EXPECT_LT(DistanceToSlot(ally, 0), 0.1f);

    ally.UpdateTarget(&Arena::AddDummy(STURDY, {-30, 0, 0}));
    EXPECT_EQ(ally.Target(), nullptr) << "an idle ally stays out of it";
}

TEST_F(AlliesTest, AnAllyLeftBehindBreaksOffAndFromAfarIsWarped) {
    AllyUnit& ally = arena->AddAlly(SCRATCHER);
    SetOnEnemy(ally);
    StepSeconds(1);
    Player().GetTransform().SetPosition({25, 0, 0});
    // Two frames are enough for the ally to drop its enemy once the player is 25 away. It then
    // runs back on its own.
    Step(2);
    EXPECT_EQ(ally.Target(), nullptr);
    StepSeconds(3);
    EXPECT_LT(DistanceToSlot(ally, 0), 0.1f);

    Player().GetTransform().SetPosition({-70, 0, 0});
    // The jump from 25 to -70 leaves the ally 95 behind. It is still more than 40 away after 1.9 s
    // and in its slot by 2.1 s, which no run could cover, so it must have been warped.
    StepSeconds(1.9);
    EXPECT_GT(DistanceToSlot(ally, 0), 40);
    StepSeconds(0.2);
    EXPECT_LT(DistanceToSlot(ally, 0), 0.1f);
}

TEST_F(AlliesTest, EveryAllyHasItsSkillsAndEverySkillItsEffect) {
    // Effect types that raise a stat of the player for as long as the ally is there. Effects not
    // listed here are a roar or deal damage.
    const std::map<int, EStatType> statOfEffect{{201, EStatType::Damage},
                                                {202, EStatType::MaxHP},
                                                {203, EStatType::Attack_Speed},
                                                {204, EStatType::Move_Speed}};
    std::set<int> used;
    for (int index = 0; index < 15; ++index) {
        // Runs through 101 to 103, 201 to 203 and so on up to 503: index 7 gives (2 + 1) * 100 + 1
        // + 1 = 302.
        const int id = (index / 3 + 1) * 100 + index % 3 + 1;
        SCOPED_TRACE(id);
        Begin();
        std::map<EStatType, float> before;
        // The stats are read before the ally joins, as its passive skills change them from then
        // on.
        for (const auto& [effect, stat] : statOfEffect) before[stat] = Player().GetFinalStat(stat);
        AllyUnit& ally = arena->AddAlly(id);
        const auto& enemy = SetOnEnemy(ally);
        // Waits out the ally's first cooldown and 2 s more, so that the skill has had time to
        // land.
        StepSeconds(AllyData::TryGetData(id)->CoolTimeList().front() + 2);

        for (const int skill : AllyData::TryGetData(id)->SkillList()) {
            used.insert(skill);
            const auto& effect =
                *SkillEffectInfo::GetDataList(SkillData::GetData(skill)->skill_effect_info_group)->at(0);
            if (const auto stat = statOfEffect.find(effect.effect_type); stat != statOfEffect.end()) {
                // The effect value is a share on top: 0.1 would turn 100 into 110.
                EXPECT_FLOAT_EQ(Player().GetFinalStat(stat->second), before[stat->second] * (1 + effect.effect_value));
            } else if (skill == static_cast<int>(ESkillType::Roar)) {
                EXPECT_EQ(Haste(), effect.effect_value);
            } else {
                // Damage is rounded up, so an effect of 1.5 on an attack of 1 would be recorded as
                // 2.
                const float damage = effect.effect_value * AllyDataModel::GetAttackDamage(id, 1);
                EXPECT_THAT(DamageTo(enemy), Contains(Math::CeilToInt(damage)));
            }
        }

        hits.clear();
        EXPECT_TRUE(StepUntil([&] { return !hits.empty(); }, 2)) << "it goes back to biting";
        // Removing the ally has to take back both its stat bonuses and a roar that is still
        // running.
        arena->Allies().OnRemoveUnit(id);
        for (const auto& [stat, value] : before) EXPECT_FLOAT_EQ(Player().GetFinalStat(stat), value);
        EXPECT_EQ(Haste(), 0) << "a roar ends with the ally that gave it";
    }
    EXPECT_EQ(used.size(), 22u);
}

TEST_F(AlliesTest, ABiteHealsThePlayerAndAScratchTearsOffMeat) {
    // Leaves the player at 5 hit points, which the wait below relies on. The first bite then
    // brings it to 7.
    Strike(Player(), 5);
    SetOnEnemy(arena->AddAlly(BITER));
    EXPECT_TRUE(StepUntil([&] { return Player().HP() != 5; }));
    EXPECT_EQ(Player().HP(), 7);

    Begin();
    SetOnEnemy(arena->AddAlly(SCRATCHER));
    ASSERT_TRUE(StepUntil([] { return !Arena::Drops().empty(); }));
    EXPECT_GE(Arena::Drops().size(), 8u);
    for (const DropItem* piece : Arena::Drops()) EXPECT_EQ(piece->CurrencyValue(), 1);
}

TEST_F(AlliesTest, ARoarQuickensThePackForItsDurationOnly) {
    SetOnEnemy(arena->AddAlly(ROARER));
    ASSERT_TRUE(StepUntil([] { return Haste() > 0; }, 20));
    StepSeconds(1);
    hits.clear();
    StepSeconds(4);
    // 4 / 0.58 * 1.5 is about 10.3, so 10 or 11 hits pass. Without the factor 1.5 it would be
    // about 6.9, well outside the tolerance.
    EXPECT_NEAR(hits.size(), 4 / 0.58 * 1.5, 1);

    StepSeconds(1.1);
    EXPECT_EQ(Haste(), 0);
    StepSeconds(1);
    // A buff must not be removed a second time after it has run out, which would log this line.
    EXPECT_EQ(CountLogLines("제거하려는 버프"), 0);
}

TEST_F(AlliesTest, FireAndIceReachOnlyWhatIsStraightAhead) {
    for (const auto& [id, blasts] : {std::pair(FIRE_BREATHER, 2u), std::pair(ICE_BREATHER, 1u)}) {
        Begin();
        AllyUnit& ally = arena->AddAlly(id);
        SetOnEnemy(ally);
        // Gives the ally time to close in and face its enemy, since the dummies are placed
        // relative to where it then stands and looks.
        StepSeconds(1);
        const auto place = [&](float degrees, float distance) -> const EnemyCharacter& {
            const Vector3 direction = Math::AngleAxis(degrees, Math::UP) * ally.GetTransform().Forward();
            return Arena::AddDummy(STURDY, ally.GetTransform().Position() + direction * distance);
        };
        // The three dummies bracket the breath: 8 degrees off at 13 is hit, while 13 degrees off
        // at 8 is too far aside and 18 straight ahead is too far away.
        const auto& ahead = place(8, 13);
        const auto& aside = place(13, 8);
        const auto& beyond = place(0, 18);
        StepSeconds(12);
        EXPECT_EQ(DamageTo(ahead).size(), blasts) << id;
        EXPECT_THAT(DamageTo(aside), IsEmpty()) << id;
        EXPECT_THAT(DamageTo(beyond), IsEmpty()) << id;
    }
}

TEST_F(AlliesTest, AnAllyRemovedInMidBreathLeavesTheFireToItsPool) {
    AllyUnit& ally = arena->AddAlly(FIRE_BREATHER);
    SetOnEnemy(ally);
    Ref<EffectObject> fire;
    // The assignment inside the condition is meant: it keeps the effect found under the ally and
    // ends the wait once there is one.
    ASSERT_TRUE(StepUntil([&] { return fire = ally.GetObject().GetComponentInChildren<EffectObject>(); }, 15));
    StepSeconds(0.8);
    arena->Allies().OnRemoveUnit(FIRE_BREATHER);
    StepSeconds(2);
    // The effect must outlive the ally it was attached to, and be switched off rather than
    // destroyed.
    ASSERT_TRUE(fire);
    EXPECT_FALSE(fire->GetObject().IsActiveSelf());
}

}  // namespace
