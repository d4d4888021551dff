/*
 * Checks how a nest regains its egg or countdown from saved text and the wall clock. A test stores
 * the save and sets the clock before it spawns the nest, which starts from both. The table gives
 * index 2 the eggs 1, 2 and 3 and 100 seconds to grow one.
 */
#include "engine/core/date_time.h"
#include "session/props/egg.h"
#include "world/nests/nest.h"
#include "world/nests/nest_data_model.h"
#include "world_fixture.h"

namespace {

using namespace Engine;
using namespace Tarnwick;

class Nests : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WriteTable("NestData", {"id", "index", "egg_id_order_list", "egg_regenerate_time"},
                   {{1, 2, "1,2,3", 100}, {2, 3, "", 100}});
        StartApp();
        NestDataModel::Init();
    }

    Nest& SpawnNest(int index) {
        auto& nest =
            Spawn<Nest>(fmt::format("{{from: World/Places/Nest, components: {{Nest: {{_nestIndex: {}}}}}}}", index));
        nest.Init();
        return nest;
    }

    // The arguments follow the text, so the countdown comes before the month, the reverse of the
    // parameters.
    static std::string SaveText(int order, int month, int countdown = 100) {
        return fmt::format(R"({{"nest_egg_generate_order":"{}","nest_cur_regenerate_time":"{}","nest_year":"2031",
            "nest_month":"{}","nest_day":"30","nest_hour":"9","nest_min":"0","nest_sec":"0"}})",
                           order, countdown, month);
    }
};

TEST_F(Nests, ResumeByTheCalendarAndSurviveDamagedSaves) {
    // The order wraps round the egg list: 4 % 3 = 1 picks the second egg, 2. After 30 of 100
    // seconds 70 remain, and a clock 50 seconds early makes it 150. The impossible 30 February
    // counts as grown even with the clock 9e6 seconds, about 104 days, back.
    const struct {
        const char* what;
        std::string save;
        double secondsLater;
        float countdown;
        int eggId;
    } cases[] = {
        {"still growing", SaveText(4, 3), 30, 70, 0},
        {"grown meanwhile", SaveText(4, 3), 120, 0, 2},
        {"clock set back", SaveText(4, 3), -50, 150, 0},
        {"clock set back over a grown egg", SaveText(4, 3, -1), -3600, 0, 2},
        {"30 February", SaveText(5, 2), -9e6, 0, 3},
        {"negative order", SaveText(-7, 3), 120, 0, 1},
        {"empty object", "{}", 0, 0, 1},
        {"not JSON", "?", 0, -1, 1},
    };
    for (const auto& c : cases) {
        Quillane::FileSaveUtil::Save("Nest 2", c.save);
        WallClock::Set(DateTime(2031, 3, 30, 9).AddSeconds(c.secondsLater));
        const Nest& nest = SpawnNest(2);
        EXPECT_NEAR(nest.CurTime(), c.countdown, 0.1) << c.what;
        EXPECT_EQ(nest.GetEgg() ? nest.GetEgg()->ID() : 0, c.eggId) << c.what;
    }
}

TEST_F(Nests, CountDownWhileGameTimeStandsStill) {
    Quillane::FileSaveUtil::Save("Nest 2", SaveText(2, 3));
    // 99 of the 100 seconds have passed, so the last one must run out at time scale 0.
    WallClock::Set(DateTime(2031, 3, 30, 9, 1, 39));
    const Nest& nest = SpawnNest(2);
    Time::SetScale(0);
    Step(65);
    ASSERT_NE(nest.GetEgg(), nullptr);
    EXPECT_EQ(nest.GetEgg()->ID(), 3);
}

TEST_F(Nests, WithoutEggsInTheTableStayEmpty) {
    ExpectError("Egg Id Order List");
    AllowError("prefab");
    // Index 9 has no row in the table.
    EXPECT_EQ(SpawnNest(3).GetEgg(), nullptr);
    EXPECT_EQ(SpawnNest(9).GetEgg(), nullptr);
}

}  // namespace
