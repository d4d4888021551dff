/*
 * Makes interstitials due every few seconds, then checks in the journal when they are shown, and
 * on the dinosaur what a finger lifted meanwhile does. Both tests bring up an ad by teleporting to
 * a hatcher after the period has passed.
 */
#include "data/records/remote_config.h"
#include "support/game_fixture.h"
#include "support/stand_ins.h"

namespace Tarnwick {
namespace {

using namespace Engine;

/// The shipped game, with an interstitial due every few seconds from the first level on.
class AdPacing : public Testing::GameFixture {
protected:
    static constexpr int PERIOD = 8;

    void SetUp() override {
        // Written before Boot, so that the game starts with this table. Doubled braces are literal
        // ones to fmt; the single pair takes PERIOD.
        WriteAsset("text/statics/IntervalAdData_1.json", fmt::format(R"([{{"id": "int"}},
            {{"id": 1, "group": 1, "region": "default", "is_on": true, "required_level": 1, "time_interval": {}}}])",
                                                                     PERIOD));
        Boot();
        Quillane::RemoteConfig::Override("IS_INTERVAL", "0");
    }

    static std::vector<std::string> AdsShown() { return Testing::JournalValues("mediation", "show", "placement"); }
};

TEST_F(AdPacing, InterstitialsComeOnlyWhileTheDinosaurIsAtAHatcher) {
    StepSeconds(PERIOD);
    EXPECT_THAT(AdsShown(), testing::IsEmpty());

    Teleport(Spot(1, "Hatcher1"));
    ASSERT_TRUE(StepUntil(&Runtime::IsSuspended, 1));
    ASSERT_TRUE(StepUntil([] { return !Runtime::IsSuspended(); }));

    Teleport(Spot(1, "Start"));
    // Another period has passed, but away from the hatcher the list stays at one ad.
    StepSeconds(PERIOD + 1);
    EXPECT_THAT(AdsShown(), testing::ElementsAre("NestInterval"));
}

TEST_F(AdPacing, AFingerLiftedUnderAnAdStopsTheDinosaur) {
    StepSeconds(PERIOD);
    finger.Down({270, 600});
    // The drag steers the dinosaur when the ad comes up, and the lift falls into the suspended
    // time.
    finger.Move({300, 600});
    Teleport(Spot(1, "Hatcher1"));
    ASSERT_TRUE(StepUntil(&Runtime::IsSuspended, 1));
    finger.Up();
    ASSERT_TRUE(StepUntil([] { return !Runtime::IsSuspended(); }));

    // Leaves time to come to rest before the position is taken.
    StepSeconds(0.3);
    const Vector3 stop = PlayerPosition();
    StepSeconds(0.5);
    EXPECT_LT(glm::distance(PlayerPosition(), stop), 0.01f);
}

}  // namespace
}  // namespace Tarnwick
