/*
 * Tests calendar arithmetic, parsing and the wall clock. DateTime is checked on its own with plain
 * values, while WallClock needs the engine, since its time comes from the launch option and moves
 * with the frames.
 */
#include "engine/core/date_time.h"

#include <thread>

#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(DateTime, CountsCalendarDaysFromYearOne) {
    EXPECT_EQ(DateTime().ToString(), "0001/01/01 00:00:00");
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // 2024 is a leap year, so one day leads to February 29 and the hour then crosses into March.
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 0).AddDays(1).AddHours(1), DateTime(2024, 3, 1));
    // Only two seconds apart, but Date() drops the time of day, so the difference is one whole
    // day.
    EXPECT_EQ((DateTime(2031, 3, 1, 0, 0, 1).Date() - DateTime(2031, 2, 28, 23, 59, 59).Date()).Days(), 1);
    // Arithmetic stops at the first and the last moment that can be held instead of wrapping,
    // whereas an impossible date in the constructor throws.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime().AddDays(1e30).ToString(), "9999/12/31 23:59:59");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ExactParseRefusesAnythingButTheFormat) {
    EXPECT_EQ(DateTime::TryParseExact("2024/03/05 14:07:09", DateTime::DEFAULT_FORMAT), DateTime(2024, 3, 5, 14, 7, 9));
    for (const char* text :
         {"", "2024-03-05 14:07:09", "2024/3/05 14:07:09", "2024/02/30 14:07:09", "0000/01/01 00:00:00",
          "2024/03/05 24:00:00", "2024/03/05 14:07:09 ", "2024/+3/05 14:07:09"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, DateTime::DEFAULT_FORMAT)) << text;
    }
}

TEST(DateTime, RoundTripsThroughIso8601) {
    // 120 ticks of 100 nanoseconds are 12 microseconds, which need all seven decimals to survive
    // the round trip.
    const DateTime date = DateTime(2031, 3, 1, 9, 0, 5) + TimeSpan(120);
    EXPECT_THAT(date.ToString("o"), testing::MatchesRegex(R"(2031-03-01T09:00:05\.0000120[-+][0-9]{2}:[0-9]{2})"));
    EXPECT_EQ(DateTime::TryParse(date.ToString("o")), date);
    EXPECT_EQ(DateTime::TryParse("2031-03-01T09:00:05.5Z"), DateTime(2031, 3, 1, 9, 0, 5).AddSeconds(0.5));
    EXPECT_EQ(DateTime::TryParse("2031-03-01"), date.Date());
}

using WallClockTest = Testing::EngineFixture;

TEST_F(WallClockTest, FollowsTheFramesFromTheLaunchOptionAlsoWhilePaused) {
    const DateTime launch(2031, 3, 1, 9, 0, 0);
    EXPECT_EQ(WallClock::Now(), launch);
    Step(60);
    GetRuntime().SetPaused(true);
    Step(60);
    WallClock::Advance(TimeSpan::FromDays(1));

    DateTime seenByWorker;
    std::thread([&] { seenByWorker = WallClock::Now(); }).join();
    // 60 running and 60 paused frames make two seconds, and a worker thread sees the same time as
    // the main one.
    EXPECT_EQ(seenByWorker, launch.AddDays(1).AddSeconds(2));

    Restart();
    EXPECT_EQ(WallClock::Now(), launch);
}

}  // namespace
}  // namespace Engine
