/*
 * Drives the player's progress through its static interface: experience, absorbed resources,
 * banking, saving and rewards. The fixture loads a small level table, starts the buff manager and
 * the progress, and then answers stat queries itself. The state is shared, so a test builds on the
 * fixture's load and reads results from the progress, balances and event counters.
 */
#include "session/progress/user_data.h"

#include <gmock/gmock.h>

#include "data/records/level_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base_parse.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/reward.h"
#include "support/engine_fixture.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using namespace Quillane;
using ::testing::ElementsAre;

/// Four levels, which take 100, 200 and 300 experience, and a dinosaur that carries 60 meat.
class UserDataTest : public Testing::EngineFixture {
protected:
    UserDataTest() {
        // There is no HUD here.
        AllowError("HUD");
        // The first object gives the column types. The rows come in the order 3, 1, 2, so levels
        // cannot be taken from row positions.
        DataBase::Parse<LevelUpData_Exp>(R"([{"id":"int","group":"int","level":"int","require_exp":"int"},
            {"id":1,"group":0,"level":3,"require_exp":300},{"id":2,"group":0,"level":1,"require_exp":100},
            {"id":3,"group":0,"level":2,"require_exp":200}])");
        DataBase::SetInitialized();
        RewardBuffManager::Init();
        UserData::Init();
        UserData::Load();
        // Capacity is looked up at each query, so a test can change it later. Other stats answer
        // 1.1, the meat bonus when banking.
        UserData::OnGetStat().Add(this,
                                  [this](EStatType type) { return type == EStatType::Capacity ? capacity : 1.1f; });
    }

    static std::pair<int, int> Standing() { return {UserData::Level(), UserData::Exp()}; }

    float capacity = 60.5f;
};

// 150 passes the 100 of level 1 and leaves 50. Then 5050 passes the 200 of level 2 and leaves
// 4850, which is cut to 299, one short of the next level. The event runs before the cost is taken
// off, so its listener sees 150 and 5050.
TEST_F(UserDataTest, AWriteGainsAtMostOneLevelAndCarriesTheSurplus) {
    std::vector<int> expSeenByLevelEvent;
    UserData::OnChangedLevelEvent().Add(this, [&](int) { expSeenByLevelEvent.push_back(UserData::Exp()); });

    UserData::AddExp(99);
    EXPECT_EQ(Standing(), std::pair(1, 99));
    UserData::AddExp(51);
    EXPECT_EQ(Standing(), std::pair(2, 50));
    EXPECT_FLOAT_EQ(UserData::GetLevelData().Percent, 0.25f);
    UserData::AddExp(5000);
    EXPECT_EQ(Standing(), std::pair(3, 299));
    EXPECT_THAT(expSeenByLevelEvent, ElementsAre(150, 5050));
}

// 310 at level 3 leads to level 4, which has no row: experience reads 300 there and stays so, and
// level 9 is brought down to 4.
TEST_F(UserDataTest, TheLastLevelShowsAFullBarAndGathersNothing) {
    UserData::SetLevel(3);
    UserData::AddExp(310);
    UserData::AddExp(1000);
    UserData::SetLevel(9);
    EXPECT_EQ(Standing(), std::pair(4, 300));
    EXPECT_EQ(UserData::GetLevelData().Percent, 1.0f);
}

// 110 leaves 10 at level 2, and the 90 and 30 held back make 130, short of the 200 for another
// event.
TEST_F(UserDataTest, ExperienceEarnedInsideTheLevelEventIsAddedAfterIt) {
    UserData::OnChangedLevelEvent().Add(this, [](int) {
        UserData::AddExp(90);
        UserData::AddExp(30);
    });
    UserData::AddExp(110);
    EXPECT_EQ(Standing(), std::pair(2, 130));
}

TEST_F(UserDataTest, OnlyMeatIsLimitedAndOnlyIncreasesAreCollected) {
    UserData::SetMeatAbsorbed(100);
    UserData::SetAmberAbsorbed(100);
    UserData::SetAmberAbsorbed(40);

    EXPECT_EQ(UserData::MeatAbsorbed(), 60);
    EXPECT_FALSE(UserData::CheckAbsorbable(ECurrencyType::Meat));
    EXPECT_TRUE(UserData::CheckAbsorbable(ECurrencyType::Amber));
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::Collect, 1), 60);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::Collect, 2), 100);
}

// 1.1f lies slightly above 1.1, so in double precision the product is just over 55, and rounding
// up would give 56. The event counts the 50 without the bonus.
TEST_F(UserDataTest, BankingAddsTheMeatBonusInSinglePrecision) {
    UserData::SetMeatAbsorbed(50);
    UserData::SetGemAbsorbed(2);
    UserData::ConvertResource();

    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Meat), 55);
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Gem), 2);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::GetMeat, 1), 50);
    EXPECT_EQ(UserData::MeatAbsorbed() + UserData::GemAbsorbed(), 0);
}

TEST_F(UserDataTest, SavedMeatComesBackWhateverTheCapacity) {
    UserData::AddExp(130);
    UserData::SetMeatAbsorbed(40);
    UserData::SetGemAbsorbed(3);
    UserData::Save();
    EXPECT_EQ(FileSaveUtil::Load("PlayerData"),
              R"({"meat_absorbed_key":"40","amber_absorbed_key":"0","gem_absorbed_key":"3",)"
              R"("curr_level_key":"2","curr_exp_key":"30"})");

    UserData::Reset();
    // Below the 40 saved, so a load that applied the limit would give back less.
    capacity = 1;
    UserData::Load();
    EXPECT_EQ(Standing(), std::pair(2, 30));
    EXPECT_EQ(UserData::MeatAbsorbed(), 40);
}

TEST_F(UserDataTest, ADamagedSaveIsANewPlayer) {
    for (const char* text : {"{\"curr_level_key\":", "[]", "{}", R"({"curr_level_key":"-3","curr_exp_key":"x"})"}) {
        // Starts from level 3, so that values left over from before a failed load would show.
        UserData::SetLevel(3);
        FileSaveUtil::Save("PlayerData", text);
        UserData::Load();
        EXPECT_EQ(Standing(), std::pair(1, 0)) << text;
    }
}

TEST_F(UserDataTest, RewardsPayOnlyTheKindsThatQuestsGrant) {
    for (const Reward& reward :
         {Reward(ERewardType::Currency, 3, 300), Reward(ERewardType::Exp, 0, 20), Reward(ERewardType::Key, 1, 2),
          Reward(ERewardType::Key, 2, 5), Reward(ERewardType::Egg, 3, 1)}) {
        reward.Receive();
    }
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Gem), 300);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::GetJem, 4), 300);
    EXPECT_EQ(UserData::Exp(), 20);
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Key_A), 2);
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Key_B), 0);
    EXPECT_EQ(RewardTypeExtension::GetParamAsString(ERewardType::Key, 1), "A");
}

}  // namespace

}  // namespace Tarnwick
