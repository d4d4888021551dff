/*
 * Tests the timed boosts that videos grant, at two depths. The first tests start only the manager
 * on a table of three buffs and check values, timers and the saved list. The last one boots the
 * game and goes through the tutorial, the popup and the auras. Restarting between steps shows
 * which buffs the save brings back.
 */
#include "data/records/reward_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base_parse.h"
#include "engine/core/json.h"
#include "engine/particles/particle_system.h"
#include "rewards/buffs/reward_buff_user_data.h"
#include "rewards/buffs/rv_buff_manager.h"
#include "rewards_fixture.h"
#include "support/overlaps.h"
#include "world/tutorial/onboarding_blind.h"
#include "world/tutorial/onboarding_manager.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;
using enum ERewardBuffType;

class Buffs : public RewardsFixture {
protected:
    /// Attack buffs 1 and 2 are sustainable, 3 is a permanent one of speed.
    static void StartManager() {
        // Buff 1 lasts only 2 seconds, so a test can see it run out, while buff 2 outlasts every
        // wait here. The duration of 0 does not end buff 3, because it is permanent.
        Quillane::DataBase::Parse<RewardBuffData>(R"([{"id": "int"},
            {"id": 1, "buff_type": 2, "rate_value": 0.2, "duration_sec": 2, "is_sustainable": true},
            {"id": 2, "buff_type": 2, "rate_value": 0.3, "duration_sec": 100, "is_sustainable": true},
            {"id": 3, "buff_type": 4, "rate_value": 0.1, "duration_sec": 0, "is_permanent": true}])");
        EventCollector::Init();
        RewardBuffManager::Init();
    }

    // A factor to multiply by: 1 without buffs, plus the rates of the active ones.
    static float Value(ERewardBuffType type) { return RewardBuffManager::GetBuffValue(type); }
    static Json SavedList() {
        // Saves first, so the list shows the present state and not that of an earlier save.
        RewardBuffManager::Save();
        return Json::Parse(Quillane::FileSaveUtil::Load(RewardBuffUserData::KEY_RV_BUFF))["KEY_ACTIVATED_BUFF_LIST"];
    }
    static bool HasAura(std::string_view name) {
        return UITarget("RVBuffEffectView").GetObject().Find(name)->GetComponent<ParticleSystem>()->IsPlaying();
    }
};

TEST_F(Buffs, RatesAddUpAndASecondActivationOnlyRestartsTheTimer) {
    StartManager();
    for (const int id : {1, 2, 3}) RewardBuffManager::ActivateBuff(id);
    StepSeconds(1.5);
    // Buff 1 would end at 2 seconds. Started again at 1.5, it lasts until 3.5, so it still counts
    // at 3.0 and is gone at 4.0.
    RewardBuffManager::ActivateBuff(1);
    // Rates are added, 1 + 0.2 + 0.3 = 1.5, and not multiplied, which would give 1.56. The second
    // activation adds no further 0.2.
    EXPECT_FLOAT_EQ(Value(AttackDamage), 1.5f);
    EXPECT_NEAR(SavedList()[0]["KEY_REMINING_TIME"].AsFloat(), 2.0f, 0.01f);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Value(AttackDamage), 1.5f);
    StepSeconds(1);
    EXPECT_EQ(Value(AttackDamage), 1.0f + 0.3f);
    EXPECT_EQ(Value(Speed), 1.0f + 0.1f);
    EXPECT_EQ(Value(Exp), 1.0f);
}

TEST_F(Buffs, OnlySustainableOnesGoOnAfterARestart) {
    StartManager();
    for (const int id : {2, 3}) RewardBuffManager::ActivateBuff(id);
    StepSeconds(10);
    RewardBuffManager::Save();
    options.now = "2040-01-01T00:00:00";
    Restart();
    StartManager();
    // 10 of the 100 seconds were played, which leaves 90. The clock set to 2040 takes nothing off,
    // because the end is measured in play time.
    EXPECT_NEAR(RewardBuffManager::GetRewardBuff(2)->EndTime() - BuffPlayTime(), 90.0f, 0.1f);
    EXPECT_FLOAT_EQ(Value(AttackDamage), 1.3f);
    // Buff 3 is permanent but not sustainable, so a restart ends it.
    EXPECT_EQ(Value(Speed), 1.0f);
}

TEST_F(Buffs, SavedEntriesThatRestoreNothingAreDropped) {
    // Broken text, a list that is a number, and then four bad entries: one that is no object, one
    // with no time left, one of a buff that is not sustainable, and one with an unknown id.
    for (const char* text : {"{]", R"({"KEY_ACTIVATED_BUFF_LIST": 3})", R"({"KEY_ACTIVATED_BUFF_LIST": [7,
            {"KEY_BUFF_ID": "1", "KEY_REMINING_TIME": "-5"}, {"KEY_BUFF_ID": "3", "KEY_REMINING_TIME": "50"},
            {"KEY_BUFF_ID": "77", "KEY_REMINING_TIME": "50"}]})"}) {
        Restart();
        Quillane::FileSaveUtil::Save(RewardBuffUserData::KEY_RV_BUFF, text);
        StartManager();
        // Rates here only raise a value above 1, so the product is 1 only if neither type has a
        // buff.
        EXPECT_EQ(Value(AttackDamage) * Value(Speed), 1.0f) << text;
        EXPECT_EQ(SavedList().Size(), 0U) << text;
    }
}

TEST_F(Buffs, TheFirstIsFreeAndTheOthersTakeAWholeVideo) {
    Boot();
    RVBuffManager::SetActiveEnterBtn(true);
    for (const char* step : {"buff_tutorial_button", "buff_tutorial_free"}) {
        StepSeconds(1);
        Shot(step);
        // The hand hides no word of the cards, not even of those that the tutorial dims.
        const std::vector<Testing::DrawnPiece> pieces = Testing::DrawnTextsAndIcons(true);
        const auto glove = std::ranges::find_if(
            pieces, [](const Testing::DrawnPiece& piece) { return piece.path.ends_with("Hand/Glove"); });
        ASSERT_NE(glove, pieces.end()) << step;
        for (const Testing::DrawnPiece& piece : pieces) {
            // The size of the shared area, which is positive on both axes only where the two
            // overlap. Spans of 10 to 50 and 47 to 80 share 3, which is over the limit of 2 for
            // one axis.
            const Vector2 common =
                glm::min(piece.rect.Max(), glove->rect.Max()) - glm::max(piece.rect.Min(), glove->rect.Min());
            EXPECT_FALSE(piece.isText && common.x > 2 && common.y > 2) << step << ": " << piece.path;
        }
        // Taps whatever the tutorial points at: first the button that opens the popup, then the
        // free buff.
        finger.Tap(UITarget(OnboardingManager::Blind()->Target()).Center());
    }
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Value(AttackDamage), 1.5f);
    EXPECT_TRUE(VideosShown().empty());
    // The free buff has just started on its five minutes, so any time from 04:50 to 04:59 passes.
    EXPECT_TRUE(TextOf("RVBuffPopupView/Second/TMP_Time").starts_with("04:5"));

    WatchVideo("RVBuffPopupView/First/BTN_Get", EVideo::ClosedEarly);
    EXPECT_EQ(Value(MeatAmount), 1.0f);
    EXPECT_FALSE(HasAura("Meat"));
    WatchVideo("RVBuffPopupView/First/BTN_Get");
    Shot("buff_popup");
    WatchVideo("RVBuffPopupView/Third/BTN_Get");
    EXPECT_FLOAT_EQ(Value(MeatAmount), 2.0f);
    EXPECT_FLOAT_EQ(Value(Exp), 1.5f);
    // The meat video appears twice, because the one closed early was shown as well, though it gave
    // no buff.
    EXPECT_EQ(VideosShown(), (std::vector<std::string>{"MeatBoostRV", "MeatBoostRV", "ExpBoostRV"}));
    finger.Press("RVBuffPopupView/BTN_Close");
    Shot("buff_auras");

    Reboot();
    EXPECT_TRUE(HasAura("Meat") && HasAura("Attack") && HasAura("Exp"));
}

}  // namespace
}  // namespace Testing
