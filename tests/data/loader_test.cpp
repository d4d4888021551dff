/*
 * Feeds JSON tables to DataBase::Parse and checks the lookups and log lines that result, then
 * drives Helper's loads from files and from a loopback server. A table's first element is a header
 * that gives no record and decides which indexes exist. Server loads run as a routine on a
 * component, so frames must be stepped until the callback stores its verdict in result.
 */
#include <fmt/format.h>

#include <thread>

#include "data/records/enemy_records.h"
#include "data/records/level_records.h"
#include "data/records/locale.h"
#include "data/records/remote_config.h"
#include "data/records/world_records.h"
#include "data/statics/data_base_parse.h"
#include "data/statics/helper.h"
#include "engine/core/files.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace {

using namespace Engine;
using namespace Quillane;
using namespace Tarnwick;
using ::testing::ElementsAre;

using DataBaseTest = Testing::EngineFixture;

TEST_F(DataBaseTest, AFaultyRowIsPlacedAndAFloodOfOneFaultIsCutShort) {
    constexpr int ROWS = 1000;
    // Row 1 has two faults, while rows 2 to 1000 repeat the item_type fault alone. The header sits
    // at index 0, so a row's index equals its id.
    std::string rows = R"([{"id":0}, {"id":1,"item_type":99,"group":"many"})";
    for (int id = 2; id <= ROWS; ++id) rows += fmt::format(R"(, {{"id":{},"item_type":99}})", id);
    const char* const FAULT = "item_type이 정의되지 않은 값입니다";
    ExpectError("Tables/Drops.json: row ");
    ExpectError(FAULT);
    DataBase::Parse<EnemyDropItemData>(rows + "]", "Tables/Drops.json");

    EXPECT_EQ(CountLogLines("Tables/Drops.json: row 1 (id '1'), field "), 1);
    EXPECT_EQ(CountLogLines("group 'many', which is not of its type"), 1);
    EXPECT_EQ(CountLogLines("Tables/Drops.json: row 2 (id '2'), field item_type '99'"), 1);
    // The first few in full, each with its place, then a count of the rest.
    EXPECT_EQ(CountLogLines(FAULT), 6);
    // 1000 rows have the fault and 5 are logged in full, so 995 are left out. This summary quotes
    // the fault too, which makes the six matches above.
    EXPECT_EQ(CountLogLines(fmt::format("{} more lines like this were left out: ", ROWS - 5)), 1);
    EXPECT_EQ(LogLines().size(), 11u);
}

// The string "5" counts as id 5, so the last row replaces the first in the id lookup but keeps its
// place. The reward index still holds both, and also the row with id 0, which GetIds leaves out:
// four rewards for level 2.
TEST_F(DataBaseTest, TheLastDuplicateWinsInThePlaceOfTheFirstAndEveryRowIsParsed) {
    DataBase::Parse<LevelUpRewardData>(
        R"([{"id":0}, {"id":5,"level":2,"amount":1}, {"id":0,"level":2}, "no row", {"id":3,"level":2}, {"id":"5","level":2,"amount":9}])");
    // A second Parse adds to the table instead of replacing it, so id 1 follows 5 and 3.
    DataBase::Parse<LevelUpRewardData>(R"([{"id":0}, {"id":1}])");
    EXPECT_THAT(DataBase::GetIds<LevelUpRewardData>(), ElementsAre(5, 3, 1));
    EXPECT_EQ(DataBase::Get<LevelUpRewardData>(5)->amount, 9);
    ASSERT_EQ(LevelUpRewardData::GetRewards(2)->size(), 4U);
    EXPECT_EQ(LevelUpRewardData::GetRewards(2)->front()->amount, 1);
}

TEST_F(DataBaseTest, TheHeaderChoosesTheIndexes) {
    DataBase::Parse<NpcData>(R"([{"id":0,"key":""}, {"id":1,"key":"fern"}, {"id":2}])");
    EXPECT_EQ(DataBase::Get<NpcData>("fern"), DataBase::Get<NpcData>(1));
    EXPECT_THAT(DataBase::GetKeys<NpcData>(), ElementsAre("fern"));
    EXPECT_EQ(DataBase::GetValues<NpcData>(DataBase::TYPE_BY::KEY).size(), 1U);

    // An empty header gives neither an id nor a key lookup, so the count is 0, yet GetStat finds
    // the row through the record type's own index.
    DataBase::Parse<LevelUpStatData>(R"([{}, {"id":1,"key":"one","level":1}])");
    EXPECT_EQ(DataBase::GetCount<LevelUpStatData>(), 0);
    EXPECT_FALSE(DataBase::ContainsKey<LevelUpStatData>("one"));
    EXPECT_NE(LevelUpStatData::GetStat(1), nullptr);
}

TEST_F(DataBaseTest, TuningValuesReadAsZeroWhenUnusableAndCanBeOverridden) {
    DataBase::Parse<RemoteConfig>(R"([{"key":""}, {"key":"IS_ON","value":1.5}])");
    EXPECT_EQ(StringExtension::RemoteConfigToInt(RemoteConfig::IS_ON), 0);
    EXPECT_EQ(StringExtension::RemoteConfigToFloat(RemoteConfig::IS_ON), 1.5f);
    EXPECT_TRUE(RemoteConfig::Override(RemoteConfig::IS_ON, "1"));
    // An override needs an existing row; REVIVE_COST has none, so it is refused and the value
    // still reads as 0.
    EXPECT_FALSE(RemoteConfig::Override(RemoteConfig::REVIVE_COST, "1"));
    EXPECT_EQ(StringExtension::RemoteConfigToInt(RemoteConfig::IS_ON), 1);
    EXPECT_EQ(StringExtension::RemoteConfigToInt(RemoteConfig::REVIVE_COST), 0);
}

TEST_F(DataBaseTest, TextsFollowTheLanguageOrFallBackToTheirKey) {
    // The raw string keeps both backslashes, so JSON decodes them to one backslash and an n, which
    // the lookup turns into a line break.
    DataBase::Parse<Locale>(R"([{"key":""}, {"key":"eggs","en":"{0}\\neggs","ko":"알 {0}개"}])");
    EXPECT_EQ(ExtensionMethod::Locale("eggs", 3), "3\neggs");
    Locale::SetLanguageSource([] { return ESystemLanguage::Korean; });
    EXPECT_EQ(ExtensionMethod::Locale("eggs", 3), "알 3개");
    Locale::SetLanguageSource([] { return ESystemLanguage::Unknown; });
    EXPECT_EQ(ExtensionMethod::Locale("eggs"), "eggs");
    EXPECT_EQ(ExtensionMethod::Locale("a\\nb"), "a\\nb");
    EXPECT_EQ(CountLogLines("Not Found : "), 1);
}

// An empty result means the load is still pending, which false would not tell apart from a
// failure.
class HelperTest : public Testing::EngineFixture {
protected:
    static constexpr const char* ONE_ROW = R"([{"id":0}, {"id":7}])";

    HelperTest() { Helper::Init(std::make_unique<Parser>()); }

    void StartFromServer() {
        WriteAsset("Quillane/BuildSetting.settings.yaml",
                   "{_code: game, _firebase_url: '" + server.Url("/statics") + "'}");
        CreateObject("Loader")->AddComponent<Component>()->StartRoutine(
            Helper::Co_LoadFromServer([this](bool isSuccess) { result = isSuccess; }));
    }
    /// The server answers in real time, so the frames are slowed down to let it.
    bool StepUntilRequests(std::size_t count) {
        // A finished load ends the wait as well, so true does not by itself mean that count
        // requests arrived.
        return StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return result || server.Requests().size() >= count;
            },
            60);
    }
    bool StepUntilResult() { return StepUntilRequests(SIZE_MAX); }

    Testing::LoopbackServer server;
    std::optional<bool> result;
};

// A table's file is named by its name and version, and the version may be a number or a string, as
// for NpcData. Missing, oversized, empty and non-list tables still let the load succeed.
TEST_F(HelperTest, AbsentEmptyAndUnknownTablesDoNotFailTheLoad) {
    WriteAsset("text/statics/versions.json",
               R"({"NestData":99, "ZoneData":5, "CutsceneData":5, "Locale":5, "NpcData":"5", "TierData":5})");
    // Far larger than any table, which would take a phone's memory once parsed.
    WriteAsset("text/statics/TierData_5.json", ONE_ROW);
    // Growing the file pads it with zero bytes to 5 << 20 = 5242880, so it is refused for its size
    // although it starts with a good table.
    std::filesystem::resize_file(options.assetDirs[0] / "text/statics/TierData_5.json", std::uintmax_t{5} << 20);
    ExpectError("text/statics/TierData_5.json: cannot be read: File too large");
    WriteAsset("text/statics/ZoneData_5.json", R"([{"id":0}])");
    WriteAsset("text/statics/CutsceneData_5.json", "{}");
    WriteAsset("text/statics/Locale_5.json", "garbage");
    WriteAsset("text/statics/NpcData_5.json", ONE_ROW);
    ExpectError("Static - ZoneData이 비어있습니다.");
    ExpectError("Static - CutsceneData이 비어있습니다.");
    // Each followed by the file and what is wrong with it.
    ExpectError("text/statics/ZoneData_5.json: has a header and no rows");
    ExpectError("text/statics/CutsceneData_5.json: is not a list of rows");

    Helper::Load([this](bool isSuccess) { result = isSuccess; });
    EXPECT_EQ(result, true);
    EXPECT_NE(DataBase::Get<NpcData>(7), nullptr);
    EXPECT_EQ(DataBase::GetCount<NestData>(), 0);
}

// Broken JSON fails the load, unlike the empty tables above, but the sound NpcData is still
// loaded.
TEST_F(HelperTest, ATruncatedTableIsNamedAndFailsTheLoad) {
    WriteAsset("text/statics/versions.json", R"({"ZoneData":5, "NpcData":5})");
    WriteAsset("text/statics/ZoneData_5.json", R"([{"id":0}, {"id)");
    WriteAsset("text/statics/NpcData_5.json", ONE_ROW);
    ExpectError("Static - ZoneData");
    ExpectError("text/statics/ZoneData_5.json: is not JSON: ");
    EXPECT_FALSE(Helper::LoadFromResources());
    EXPECT_NE(DataBase::Get<NpcData>(7), nullptr);
}

TEST_F(HelperTest, AnIndexThatIsNoObjectFailsTheLoad) {
    WriteAsset("text/statics/versions.json", "[]");
    ExpectError("Static - versions");
    EXPECT_FALSE(Helper::LoadFromResources());
}

TEST_F(HelperTest, TheEndpointSuppliesOnlyKnownTablesThatTheBuildLacks) {
    // Only NpcData is downloaded: the build already has NestData, and the path-like name is no
    // known table. With the index, that makes two requests.
    const std::string index = R"({"NestData":1, "../../secret":1, "NpcData":99})";
    server.Reply("/statics/game/versions.json", index);
    server.Reply("/statics/game/NpcData/data.json", ONE_ROW);
    StartFromServer();
    ASSERT_TRUE(StepUntilResult());

    EXPECT_EQ(result, true);
    EXPECT_EQ(server.Requests().size(), 2U);
    EXPECT_THAT(DataBase::GetIds<NpcData>(), ElementsAre(7));
    EXPECT_GT(DataBase::GetCount<NestData>(), 0);
    EXPECT_EQ(Files::Read(Application::PersistentDataPath() / "versions.txt"), index);
}

TEST_F(HelperTest, ADownloadThatFailsOrStallsFailsTheLoad) {
    server.Reply("/statics/game/versions.json", R"({"ZoneData":99, "TierData":99, "NpcData":99})");
    // Leading spaces are legal JSON, so this table breaks the 4194304-byte limit by size alone.
    server.Reply("/statics/game/TierData/data.json", std::string(std::size_t{5} << 20, ' ') + ONE_ROW);
    server.Stall("/statics/game/NpcData/data.json");
    ExpectError("Static - ZoneData");
    ExpectError("/statics/game/TierData/data.json: the table is larger than 4194304 bytes");
    ExpectError("Static - TierData");
    ExpectError("Static - NpcData");
    StartFromServer();
    // The index and three tables make four requests. They have to arrive in real time before the
    // stepped 15.5 seconds can outlast the stalled one.
    ASSERT_TRUE(StepUntilRequests(4));
    StepSeconds(15.5);
    EXPECT_EQ(result, false);
}

TEST_F(HelperTest, ASilentEndpointGivesWayToTheResourcesAfterFifteenSeconds) {
    WriteAsset("text/statics/versions.json", R"({"NpcData":5})");
    WriteAsset("text/statics/NpcData_5.json", ONE_ROW);
    server.Stall("/statics/game/versions.json");
    StartFromServer();
    // 14.9 seconds leave the load pending and 0.2 more pass the fifteen-second limit, after which
    // the resource files supply the table.
    StepSeconds(14.9);
    EXPECT_EQ(result, std::nullopt);
    StepSeconds(0.2);
    EXPECT_EQ(result, true);
    EXPECT_NE(DataBase::Get<NpcData>(7), nullptr);
}

}  // namespace
