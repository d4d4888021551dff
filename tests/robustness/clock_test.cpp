/*
 * Launches the game with its clock a year off and checks that neither standing nor play suffers.
 * The launch date is text in options.now, so a test changes it first and then starts or restarts.
 * One test compares level, experience, currencies and hatching time before, during and after a
 * wrong date; the other plays at random while WallClock jumps under the running game.
 */
#include "engine/core/date_time.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "robustness/rough_fixture.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;

/// By how many days the clock is moved.
class ClockTest : public RoughFixture, public testing::WithParamInterface<int> {
protected:
    void MoveClockAtNextLaunch(int days) {
        // The shift adds to the date already in the options, so calls add up: 365 and then -365
        // gives the first date again.
        options.now = DateTime::TryParse(options.now)->AddDays(days).ToString(LAUNCH_DATE_FORMAT);
    }

    static std::array<int, 4> Standing() {
        return {UserData::Level(), UserData::Exp(), CurrencyManager::GetCurrencyAmount(ECurrencyType::Meat),
                CurrencyManager::GetCurrencyAmount(ECurrencyType::Gem)};
    }

    static float HatchTime() { return Scene::FindFirst<EggHatcher>()->GetCurrTime(); }
};

TEST_P(ClockTest, ALaunchOnAWrongDateCostsNothingOnceTheDateIsRight) {
    StartOn(MakeSaves(EStage::Late));
    const auto standing = Standing();
    const float hatchTime = HatchTime();
    ASSERT_GT(hatchTime, 0);

    MoveClockAtNextLaunch(GetParam());
    Restart();
    StartSession();
    EXPECT_EQ(Standing(), standing);
    // Setting the clock back lengthens the wait, so that setting it forward gains nothing for good.
    EXPECT_EQ(Scene::FindFirst<EggHatcher>()->IsReadyHatch(), GetParam() > 0);

    MoveClockAtNextLaunch(-GetParam());
    Restart();
    StartSession();
    EXPECT_EQ(Standing(), standing);
    // After a forward launch the egg was already ready, so its remaining time is compared only for
    // the backward one.
    if (GetParam() < 0) EXPECT_NEAR(HatchTime(), hatchTime, 10);
    EXPECT_TRUE(RegainSteering());
}

TEST_P(ClockTest, PlayGoesOnWhenTheClockMovesBetweenRunsOrDuringOne) {
    const DataFolder saves = MakeSaves(EStage::Middle);
    MoveClockAtNextLaunch(GetParam());
    StartOn(saves);
    // Launched at +365, the clock moves by 0, -365 and +365 days, so play runs a year ahead, on
    // the first date and a year ahead again.
    for (const int days : {0, -GetParam(), GetParam()}) {
        WallClock::Advance(TimeSpan::FromDays(days));
        PlayAtRandom(ShortOrFull(20, 120));
        ASSERT_TRUE(RegainSteering());
    }
}

INSTANTIATE_TEST_SUITE_P(AYear, ClockTest, testing::Values(365, -365),
                         [](const auto& days) { return days.param > 0 ? "Forward" : "Back"; });

}  // namespace
}  // namespace Testing
