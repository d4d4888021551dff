#include <fmt/format.h>

#include "support/player/play_fixture.h"

namespace Testing {
namespace {

constexpr double MINUTE = 60;

/// A newcomer who has never seen the map: it follows the tutorial's arrow, goes for what the screen shows, and walks
/// home only with a full cargo.
class NewPlayer : public PlayFixture {
protected:
    NewPlayer() { habits.knowsTheMap = false; }
};

TEST_F(NewPlayer, FindsItsWayToLevelThreeInAQuarterOfAnHour) {
    PlayUntilLevel(2);
    PlayUntilLevel(3);
    fmt::print("{}", pacing.Report());
    EXPECT_LE(pacing.Levels().at(2), 8 * MINUTE);
    EXPECT_LE(pacing.Levels().at(3), 15 * MINUTE);
    EXPECT_LE(pacing.LongestLull().length, 3 * MINUTE)
        << "nothing was earned or bought from minute " << pacing.LongestLull().start / MINUTE;
}

}  // namespace
}  // namespace Testing
