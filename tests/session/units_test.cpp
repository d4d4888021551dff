/*
 * Kills champions and fields allies in a booted game, then restarts it to see what lasts. The
 * clock is a string in the options, set before a restart, so that time can pass while the game is
 * closed. Enemies and allies are looked up in the scene at each use, because those found before a
 * reboot belong to the old session.
 */
#include <gmock/gmock.h>

#include "characters/allies/ally_unit.h"
#include "characters/enemies/enemy_character.h"
#include "characters/player/playable_character.h"
#include "data/records/enemy_records.h"
#include "data/save/file_save_util.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/units/ally_unit_manager.h"
#include "support/game_fixture.h"
#include "support/stand_ins.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using ::testing::ElementsAre;

class Units : public Testing::GameFixture {
protected:
    // The search result is dereferenced at once, so the booted game must hold at least one
    // champion.
    static EnemyCharacter& FirstChampion() {
        const std::vector<EnemyCharacter*> enemies = Scene::FindAll<EnemyCharacter>();
        return **std::ranges::find(enemies, EEnemyRarityType::Champion, &EnemyCharacter::Rarity);
    }

    // The player is put about 11 units off, 8 along each of two axes, and named as the attacker.
    // Callers go on once the enemy is waiting to respawn.
    void Slay(EnemyCharacter& enemy) {
        Teleport(enemy.GetTransform().Position() + Vector3(8, 0, 8));
        AttackData blow;
        blow.SetDamage(1e8f);
        enemy.Damage(blow, &Player());
        ASSERT_TRUE(StepUntil([&] { return enemy.IsRegenState(); }));
    }
};

TEST_F(Units, AChampionPaysIsReportedOnceAndRespawnsWhileTheGameIsClosed) {
    options.now = "2031-03-01T09:00:00";
    Restart();
    Boot(14);
    const EnemyUnitData& row = *EnemyUnitData::GetData(FirstChampion().ID());
    const int exp = row.exp;
    // The first reboot comes 60 seconds after the kill, so a delay above 90 keeps the champion
    // waiting then, with room for the 6 seconds of slack.
    ASSERT_GT(row.gen_delay_sec, 90);
    Slay(FirstChampion());
    EXPECT_EQ(UserData::Exp(), exp);

    options.now = "2031-03-01T09:01:00";
    Reboot();
    EXPECT_TRUE(FirstChampion().IsRegenState());
    EXPECT_NEAR(FirstChampion().GenElapsedTime(), 60, 6);

    options.now = "2031-03-02T09:00:00";
    Reboot();
    Teleport(FirstChampion().GetTransform().Position() + Vector3(12, 0, 12));
    ASSERT_TRUE(StepUntil([] { return !FirstChampion().IsRegenState(); }));
    Slay(FirstChampion());
    const std::string kind = EnumName(FirstChampion().EnemyType());
    Restart();
    // Two kills a day apart are saved as "-2", while the champion's event was sent just once.
    EXPECT_EQ(Quillane::FileSaveUtil::Load("key_save_kill_count"), fmt::format(R"(["{}-2"])", kind));
    EXPECT_EQ(Testing::AnalyticsEvents("champion_STATUS").size(), 1u);
}

TEST_F(Units, TheAlliesInTheFieldAreThoseOfTheTeam) {
    const auto alliesInTheField = [] {
        std::vector<int> ids;
        for (const AllyUnit* unit : Scene::FindAll<AllyUnit>()) ids.push_back(unit->ID());
        return ids;
    };
    Boot(4);
    for (const auto type : {ECurrencyType::Meat, ECurrencyType::Amber, ECurrencyType::Gem})
        CurrencyManager::AddCurrencyAmount(type, 100'000);
    // A slot has to be open before the collected ally can be put into it.
    for (const int id : {101, 201}) {
        ASSERT_TRUE(AllyManagementManager::TryUnlockSlot(AllyManagementManager::GetNearLockedSlot()));
        ASSERT_TRUE(AllyManagementManager::TryCollectAlly(id));
        ASSERT_TRUE(AllyManagementManager::TryAutoEquipAlly(AllyManagementManager::GetAlly(id)));
    }
    EXPECT_THAT(alliesInTheField(), ElementsAre(101, 201));

    AllyManagementManager::TryUnequipAlly(AllyManagementManager::GetAlly(101));
    Reboot();
    EXPECT_THAT(alliesInTheField(), ElementsAre(201));
    ASSERT_TRUE(WalkTo(Spot(1, "Opening")));
    StepSeconds(2);
    EXPECT_LT(
        glm::distance(Scene::FindFirst<AllyUnit>()->GetTransform().Position(), Player().Formations()[0]->Position()),
        1.5f);
}

}  // namespace

}  // namespace Tarnwick
