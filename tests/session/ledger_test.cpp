/*
 * Checks the records the game keeps of its player: currencies, event counters, playtime, deaths,
 * respawn waits and position. Most tests change a record, compare the exact text that was saved,
 * then restart or load again and read the values back. Others plant damaged or old text first, to
 * see what is kept of it. The wall clock is set by hand wherever dates matter.
 */
#include <gmock/gmock.h>

#include <limits>

#include "data/save/file_save_util.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/playable_character_data.h"
#include "session/progress/playtime_data.h"
#include "session/states/fail_save_data.h"
#include "session/units/enemy_save_data.h"
#include "support/engine_fixture.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using Quillane::FileSaveUtil::Load;
using Quillane::FileSaveUtil::Save;
using ::testing::ElementsAre;
using ::testing::Pair;
using enum ECurrencyType;
using Kind = EGlobalEventType;

using Wallet = Testing::EngineFixture;

TEST_F(Wallet, TellsListenersAndCountsOnlySpending) {
    std::vector<int> heard;
    CurrencyManager::AddOnChangeListener(Gem, {this, [&](ECurrencyType, int balance) { heard.push_back(balance); }});

    // The listener hears each new balance, also after a change of zero: 50, 50, 30, 25.
    CurrencyManager::AddCurrencyAmount(Gem, 50);
    CurrencyManager::AddCurrencyAmount(Gem, 0);
    CurrencyManager::AddCurrencyAmount(Gem, -20);
    // The two false arguments keep this spending out of the counter, which stays at 20, though the
    // listener still hears of it.
    CurrencyManager::AddCurrencyAmount(Gem, -5, false, false);
    CurrencyManager::AddCurrencyAmount(Key_B, -1);

    EXPECT_THAT(heard, ElementsAre(50, 50, 30, 25));
    EXPECT_EQ(EventCollector::GetEventCount(Kind::SpendJem), 20);
    EXPECT_EQ(EventCollector::GetEventCount(Kind::SpendKey), 1);
    EXPECT_EQ(EventCollector::GetEventCount(Kind::GetJem), 0);
}

TEST_F(Wallet, StopsAtTheLargestBalance) {
    CurrencyManager::AddCurrencyAmount(Meat, std::numeric_limits<int>::max());
    // A plain sum would overflow int, which is undefined behaviour in C++.
    CurrencyManager::AddCurrencyAmount(Meat, 5);
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(Meat), std::numeric_limits<int>::max());
}

TEST_F(Wallet, SavesInTheOrderOfFirstUse) {
    // Merely asking for a balance leaves no record: Amber is missing from the saved text. Gem
    // comes before Meat there because it was used first, although its number is higher.
    CurrencyManager::GetCurrencyAmount(Amber);
    CurrencyManager::AddCurrencyAmount(Gem, 7);
    CurrencyManager::AddCurrencyAmount(Meat, 120);
    CurrencyManager::Save();
    EXPECT_EQ(Load("twk_c_cm"), R"([{"ct":"3","ca":"7"},{"ct":"1","ca":"120"}])");

    Restart();
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(Meat), 120);
}

TEST_F(Wallet, KeepsWhatItCanOfADamagedFile) {
    ExpectError("typeInt: 5");
    // The unknown type 5 is reported and the bare 7 skipped. Of the two entries for Amber the
    // first one counts, so 9 and not 100, and the negative amount of Meat reads as 0.
    Save("twk_c_cm", R"([{"ct":5,"ca":1},7,{"ct":2,"ca":9},{"ct":"2","ca":"100"},{"ct":1,"ca":-50}])");
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(Amber), 9);
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(Meat), 0);
}

class Counters : public Testing::EngineFixture {
protected:
    void Hear(const EventCollector::IEventInfo& info) {
        heard.emplace_back(info.LastIncreasedCount, info.AccumulatedCount);
    }

    std::vector<std::pair<int, int>> heard;
};

TEST_F(Counters, ListenersHearTheTotalOverAllParameters) {
    // Hear is protected, so a derived class may form a pointer to it only through its own name,
    // here the class that TEST_F generates.
    const EventCollector::Listener listener(this, &Counters_ListenersHearTheTotalOverAllParameters_Test::Hear);
    // Counted before anyone listens, so these 12 are heard only as part of the later total, 12 + 5
    // = 17.
    EventCollector::AddEventCount(Kind::Collect, 12, 2);
    EventCollector::RegistListener(Kind::Collect, listener);
    // Registered twice, the listener is called twice for one event. A single removal ends both, as
    // the last count is not heard.
    EventCollector::RegistListener(Kind::Collect, listener);
    EventCollector::AddEventCount(Kind::Collect, 5, 1);
    EventCollector::UnregistListener(Kind::Collect, listener);
    EventCollector::AddEventCount(Kind::Collect, 1, 1);

    EXPECT_THAT(heard, ElementsAre(Pair(5, 17), Pair(5, 17)));
    EXPECT_EQ(EventCollector::GetEventCountWithParam(Kind::Collect, 1), 6);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(Kind::Collect, 2), 12);
}

TEST_F(Counters, SurviveARestartInTheirThreeFiles) {
    EventCollector::Init();
    EventCollector::AddEventCount(Kind::EnterZone, 1, 2);
    EventCollector::AddEventCount(Kind::Kill, 3);
    EventCollector::Save();

    EXPECT_EQ(Load("KEY_VERSION"), "1");
    // This file holds the totals by name, and the next one the counts for each parameter, with the
    // types as numbers.
    EXPECT_EQ(Load("event_collector_data"), R"({"EventType":["EnterZone","Kill"],"EventCount":[1,3]})");
    EXPECT_EQ(
        Load("KEY_COLLECTED_EVENT"),
        R"({"KEY_EVENT_LIST":[)"
        R"({"KEY_EVENT_TYPE":"21","KEY_EVENT_PARAM":"2","KEY_LAST_INCREASED_COUNT":"1","KEY_ACCUMULATED_COUNT":"1"},)"
        R"({"KEY_EVENT_TYPE":"2","KEY_EVENT_PARAM":"0","KEY_LAST_INCREASED_COUNT":"3","KEY_ACCUMULATED_COUNT":"3"}]})");

    Restart();
    // Init replaces what was counted before it with the saved numbers, so Kill is 3 and not 103.
    EventCollector::AddEventCount(Kind::Kill, 100);
    EventCollector::Init();
    EXPECT_EQ(EventCollector::GetEventCount(Kind::Kill), 3);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(Kind::EnterZone, 2), 1);
}

TEST_F(Counters, RenewAnUnversionedSaveOnce) {
    // Three names but only two counts, and one name that is unknown: ReceiveQuest has the 1, and
    // Kill has no count at all.
    Save("event_collector_data", R"({"EventType":["Nonsense","ReceiveQuest","Kill"],"EventCount":[4,1]})");
    Save("KEY_COLLECTED_EVENT", R"({"KEY_EVENT_LIST":[]})");
    Save("GameManagerState_Opening", R"({"opening_is_played":"true"})");
    Save("save_quest_user_data", R"({"CompletedQuestID":[1,2],"ActiveQuestID":[3]})");

    // The first round derives counts from the other saves: ReceiveQuest becomes its saved 1 plus
    // the two completed quests and the active one, 4. By the second round a version has been
    // saved, and deriving again would count everything twice.
    for (int run = 0; run < 2; ++run) {
        EventCollector::Init();
        EXPECT_EQ(EventCollector::GetEventCount(Kind::LevelUp), 1);
        EXPECT_EQ(EventCollector::GetEventCount(Kind::ReceiveQuest), 4);
        EXPECT_EQ(EventCollector::GetEventCountWithParam(Kind::CompleteQuest, 2), 1);
        EventCollector::Save();
        Restart();
    }
}

using Playtime = Testing::EngineFixture;

TEST_F(Playtime, CountsSecondsAndMidnightsAndSavesEachMinute) {
    WallClock::Set({2031, 3, 1, 23, 59, 30});
    PlaytimeData::Init();
    EXPECT_EQ(Load("KEY_PLAYTIME_DATA"),
              R"({"KEY_PLAYTIME":"0","pd":"0","idt":"2031/03/01 23:59:30","lpdt":"2031/03/01 23:59:30"})");

    // Midnight passes after 30 seconds, but the day is counted only with the full minute: still 0
    // after 59 seconds, and 1 after 70.
    StepSeconds(59);
    EXPECT_EQ(PlaytimeData::GetPlayDay(), 0);
    StepSeconds(11);
    EXPECT_EQ(PlaytimeData::GetPlayDay(), 1);
    EXPECT_EQ(PlaytimeData::GetCalendarDayFromInstall(), 1);

    Restart();
    WallClock::Set({2031, 3, 4, 9, 0, 0});
    PlaytimeData::Init();
    // 70 seconds were played, but the last save was at 60, and the restart drops the rest. Play
    // days count the days with play, now two, whereas the calendar has moved on by three.
    EXPECT_EQ(PlaytimeData::GetPlaytime(), 60);
    EXPECT_EQ(PlaytimeData::GetPlayDay(), 2);
    EXPECT_EQ(PlaytimeData::GetCalendarDayFromInstall(), 3);
}

TEST_F(Playtime, KeepsItsPaceAfterHundredsOfHours) {
    // At a million, neighbouring float values are 0.0625 apart. A frame of 1/60 second added to
    // such a float would round away and the time would stand still.
    Save("KEY_PLAYTIME_DATA", R"({"KEY_PLAYTIME":"1000000"})");
    PlaytimeData::Init();
    StepSeconds(5);
    EXPECT_EQ(PlaytimeData::GetPlaytime(), 1000005);
}

using Records = Testing::EngineFixture;

TEST_F(Records, DeathsStartAfreshEachDay) {
    WallClock::Set({2031, 3, 1, 23, 0, 0});
    FailSaveData data = FailSaveData::Load();
    data.CountDeath();
    data.ReviveCount = 3;
    data.Save();
    EXPECT_EQ(Load("fail_save_data"), R"({"rc":"3","tfc":"1","fc":"1","rvsc":"0","y":"2031","m":"3","d":"1"})");

    data = FailSaveData::Load();
    data.CountDeath();
    // Still the same day, so the revivals are kept.
    EXPECT_EQ(data.ReviveCount, 3);
    // From 23:00 to 01:00 on the next day: revivals and the day's failures start over, while the
    // total goes on to 3.
    WallClock::Advance(TimeSpan::FromHours(2));
    data.CountDeath();
    EXPECT_EQ(std::tuple(data.ReviveCount, data.FailCnt, data.TotalFailCount), std::tuple(0, 1, 3));

    // Month 13 and day 40 match no real day, so the next death begins a new one; only the total is
    // carried on, 9 + 1 = 10.
    Save("fail_save_data", R"({"rc":"3","tfc":"9","y":"2031","m":"13","d":"40"})");
    data = FailSaveData::Load();
    data.CountDeath();
    EXPECT_EQ(std::tuple(data.ReviveCount, data.TotalFailCount), std::tuple(0, 10));
}

TEST_F(Records, RespawnWaitsAreWrittenWithOneHyphen) {
    const EEnemyType kind = EnumMembers<EEnemyType>().back().value;
    const std::string name = EnumName(kind);
    WallClock::Set({2031, 3, 1, 9, 0, 0});
    // In scientific notation the tiny wait would bring a hyphen of its own into the text, where a
    // hyphen parts name and number. It is written as 0 instead.
    EnemySaveData::SaveRegenData({{kind, 1e-7f}, {kind, 12.5f}});
    EXPECT_EQ(Load("key_save_regen_data"), fmt::format(R"(["{0}-0","{0}-12.5"])", name));
    EXPECT_EQ(Load("key_save_dateTime"), R"({"k_cur_dateTime":"2031/03/01 09:00:00"})");

    WallClock::Set({2031, 3, 1, 11, 3, 4});
    // From 9:00:00 to 11:03:04 is 2 * 3600 + 3 * 60 + 4 = 7384 seconds.
    EXPECT_FLOAT_EQ(EnemySaveData::LoadElapsedTime(), 7384);
    // A clock set back to before the save gives 0, not a negative time.
    WallClock::Set({2031, 2, 1});
    EXPECT_EQ(EnemySaveData::LoadElapsedTime(), 0);

    // Only the last entry has a known name, a hyphen and a number; the others are dropped without
    // harming it.
    Save("key_save_regen_data", fmt::format(R"(["{0}","Dodo-3","{0}-x",[],"{0}-5"])", name));
    EXPECT_THAT(EnemySaveData::LoadRegenData(), ElementsAre(Pair(kind, ElementsAre(5.0f))));
}

TEST_F(Records, ThePositionIsWrittenAsQuotedNumbers) {
    PlayableCharacterData{{1.5f, 0, -20}}.Save();
    EXPECT_EQ(Load("PlayableCharacterData"), R"({"pos_x_key":"1.5","pos_y_key":"0","pos_z_key":"-20"})");
    PlayableCharacterData loaded;
    EXPECT_TRUE(loaded.TryLoad());
    EXPECT_EQ(loaded.Position, Vector3(1.5f, 0, -20));
}

}  // namespace

}  // namespace Tarnwick
