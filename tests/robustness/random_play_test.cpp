/*
 * Lets the random player loose in bouts and demands after each that steering can be regained. One
 * test does so from each stage of progress, the other along the tutorial, where a scripted player
 * moves on between the bouts.
 */
#include "robustness/rough_fixture.h"
#include "world/tutorial/onboarding_manager.h"

namespace Testing {
namespace {

class RandomPlayTest : public RoughFixture, public testing::WithParamInterface<EStage> {};

TEST_P(RandomPlayTest, AlwaysLeavesAWayBackToSteering) {
    constexpr int ROUND_SECONDS = 20;
    BootAt(GetParam());
    // Counts seconds of play: 120 make six rounds of 20, and 15 minutes make 45.
    for (int seconds = ShortOrFull(120, 15 * 60); seconds > 0; seconds -= ROUND_SECONDS) {
        PlayAtRandom(ROUND_SECONDS);
        ASSERT_TRUE(RegainSteering());
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachStage, RandomPlayTest,
                         testing::Values(EStage::New, EStage::Early, EStage::Middle, EStage::Late),
                         [](const auto& stage) { return std::string(Engine::EnumName(stage.param)); });

using RoughTutorialTest = RoughFixture;

/// Chance alone seldom gets past the first steps, so the scripted player carries on between the bouts.
TEST_F(RoughTutorialTest, CanStillBeFinishedAfterRandomPlayAtEveryStep) {
    using namespace Tarnwick;
    const auto isPastAllies = [] { return OnboardingManager::IsPassCurrType(EOnboardingType::Ally_LevelUp); };
    StartSession();
    for (int bouts = ShortOrFull(15, 60); bouts > 0 && !isPastAllies(); --bouts) {
        const EOnboardingType step = OnboardingManager::CurrType();
        // Ends as soon as the tutorial is at another step, so that the next bout starts from
        // there.
        PlayUntil([&] { return OnboardingManager::CurrType() != step; }, 900);
        PlayAtRandom(ShortOrFull(4, 10));
        ASSERT_TRUE(RegainSteering());
    }
    // The bouts may run out before that step is passed; the scripted player then goes on without
    // them.
    PlayUntil(isPastAllies, 1800);
    EXPECT_TRUE(RegainSteering());
}

}  // namespace
}  // namespace Testing
