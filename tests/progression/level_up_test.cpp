/*
 * Follows a level-up from the banner through the reward panel and any draws to the balances and
 * the completion callback. Some tests level up through UserData and tap what appears, others call
 * the reward manager directly. Where a test replaces the reward table or the panel, it does so
 * before Boot.
 */
#include "engine/ui/canvas.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/level_up/level_up_reward_manager.h"
#include "progression/level_up/level_up_view.h"
#include "progression/progression_fixture.h"
#include "session/progress/user_data.h"
#include "world/treasure/treasure_box_object.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using Testing::EVideo;
using enum ECurrencyType;

class LevelUpRewards : public Testing::ProgressionFixture {
protected:
    /// Gives level 2 these rewards, each a kind, an id and an amount.
    void SetRewards(std::initializer_list<std::array<int, 3>> rewards) {
        // The first element gives each column its type and the rewards follow as rows, so {10, 3,
        // 100} in second place becomes id 2, level 2, type 10, reward 3, amount 100.
        std::string table =
            R"([{"id": "int", "level": "int", "reward_type": "int", "reward_id": "int", "amount": "int"})";
        int id = 0;
        for (const auto& [kind, what, amount] : rewards) {
            table += fmt::format(R"(, {{"id": {}, "level": 2, "reward_type": {}, "reward_id": {}, "amount": {}}})",
                                 ++id, kind, what, amount);
        }
        WriteAsset("text/statics/LevelUpRewardData_1.json", table + "]");
    }

    void Claim(int level = 2) {
        // Counting, rather than setting a flag, shows a completion that comes twice.
        LevelUpRewardManager::ClaimReward(level, [this] { ++completions; });
    }

    /// Taps through draws until `isOver`.
    void WatchDraws(const std::function<bool()>& isOver) {
        // At most 200 rounds of 15 steps, so a draw that never ends fails the assertion below
        // instead of hanging. The condition is asked before each press, so nothing is tapped once
        // it holds.
        for (int i = 0; i < 200 && !isOver(); ++i) {
            PressAnyOf({"BTN_TapToContinue", "BTN_SkipToResult", "BTN_Close"});
            Step(15);
        }
        ASSERT_TRUE(isOver());
    }

    int completions = 0;
};

TEST_F(LevelUpRewards, ALevelPaysOnceAndTheVideoMultipliesOnlyWhenWatched) {
    Boot();
    UserData::Cheat_LevelUp();
    ASSERT_TRUE(StepUntil([] { return IsShown("LevelUpView"); }));
    StepSeconds(1.1);
    Shot("level_up_banner");
    WatchVideo("LevelUpRewardView/BTN_PlayRV", EVideo::ClosedEarly);
    Shot("level_up_rewards");
    EXPECT_EQ(Balance(Meat), 0);

    // "CLAIM x" has 7 characters, so "CLAIM x3" leaves "3". Reading the factor from the button
    // keeps the sums below right for any factor in the data.
    const int factor = Text::TryParse<int>(TextOf("BTN_PlayRV/Label").substr(std::strlen("CLAIM x"))).value();
    EXPECT_GE(factor, 2);
    WatchVideo("LevelUpRewardView/BTN_PlayRV");
    FinishLevelUp();
    EXPECT_EQ(Balance(Meat), 35 * factor);

    const auto boxes = [] { return Scene::FindAll<TreasureBoxObject>(true).size(); };
    // Counted before the second level-up, so that the wait below sees a box which this level
    // added.
    const std::size_t boxesBefore = boxes();
    UserData::Cheat_LevelUp();
    PressWhenReady("LevelUpRewardView/BTN_Claim");
    // A second tap on the same spot: if it paid again, the meat after the reboot would exceed 35 *
    // factor + 70.
    finger.Tap(Testing::UITarget("LevelUpRewardView/BTN_Claim").Center());
    FinishLevelUp();
    EXPECT_TRUE(StepUntil([&] { return boxes() > boxesBefore; }));

    Reboot();
    EXPECT_EQ(Balance(Meat), 35 * factor + 70);
    EXPECT_EQ(Balance(Amber), 5 * factor + 8);
}

TEST_F(LevelUpRewards, ThePresentationIsNotDrawnOverAPopupOpenedWhileItPlays) {
    Boot();
    UserData::Cheat_LevelUp();
    ASSERT_TRUE(StepUntil([] { return IsShown("LevelUpView"); }));
    const auto isBannerDrawn = [] {
        const auto* banner = Scene::FindFirst<LevelUpView>();
        return banner && banner->GetObject().IsActiveInScene() && banner->GetComponent<Canvas>()->IsEnabled();
    };
    StepSeconds(0.3);
    ASSERT_TRUE(isBannerDrawn());
    // The HUD's corner button still takes a tap while the new level is announced.
    finger.Press("BTN_Option");
    StepSeconds(0.6);
    EXPECT_FALSE(isBannerDrawn());
    Shot("options_over_level_up");
    finger.Press("OptionPopupView/BTN_Close");
    // The limit matters: about 0.3 + 0.6 seconds have passed, and the banner fades after some 2.3,
    // so it must return well before that.
    EXPECT_TRUE(StepUntil(isBannerDrawn, 0.8)) << "it comes back while it still plays";
    FinishLevelUp();
}

TEST_F(LevelUpRewards, KindsComeInTheirFirstOrderAndEachWaitsForItsPresentation) {
    // The first appearances give the order 21, 10, 22, 30, and later rows join their kind. Both
    // rows of currency 3 thus share one card showing 100 + 50 = 150. The row with 999 must not
    // keep 502 from being paid.
    SetRewards(
        {{21, 1, 1}, {10, 3, 100}, {22, 501, 2}, {21, 2, 1}, {10, 3, 50}, {22, 999, 1}, {22, 502, 3}, {30, 0, 0}});
    AllowError("999");
    Boot();
    Claim();
    // The panel is new here, and must not take a press while the eggs' turn begins.
    EXPECT_FALSE(IsShown("LevelUpRewardView"));
    WatchDraws([] { return IsShown("LevelUpRewardView"); });
    EXPECT_GT(AllyManagementManager::CountOfCollectedAlly(), 0);
    EXPECT_EQ(TextOf("Card1/TMP_amount"), "150");
    EXPECT_FALSE(IsShown("LevelUpRewardView/Card2"));

    const int gems = Balance(Gem);
    // Both baselines are taken after the eggs, whose own prizes would otherwise blur what the
    // claim adds.
    const int cards = AllyManagementManager::GetAlly(502)->Exp();
    PressWhenReady("LevelUpRewardView/BTN_Claim");
    StepSeconds(1);
    EXPECT_EQ(Balance(Gem), gems + 150);
    EXPECT_EQ(AllyManagementManager::GetAlly(502)->Exp(), cards + 3);
    // The pay is already in, but the level is not complete until the ally draw has been watched.
    EXPECT_EQ(completions, 0);

    WatchDraws([&] { return completions > 0; });
    StepSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(PressAnyOf({"BTN_TapToContinue", "BTN_SkipToResult"}));
}

TEST_F(LevelUpRewards, DamageStaysOffAfterADrawUntilThePlayerCanSteerAgain) {
    SetRewards({{21, 1, 1}, {10, 1, 5}});
    Boot();
    UserData::Cheat_LevelUp();
    WatchDraws([] { return IsShown("LevelUpRewardView"); });
    EXPECT_FALSE(CharacterBase::CanDamage());
    FinishLevelUp();
    Step();
    EXPECT_TRUE(CharacterBase::CanDamage());
}

TEST_F(LevelUpRewards, WithoutItsPanelALevelStillPays) {
    SetRewards({{10, 3, 7}});
    WriteAsset("LevelUp/LevelUpRewardView.yaml", "name: Nothing");
    AllowError("LevelUpRewardView");
    Boot();
    const int gems = Balance(Gem);
    Claim();
    // No step lies between the claim and these checks: without the panel, paying and completing
    // happen within the call.
    EXPECT_EQ(Balance(Gem), gems + 7);
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelUpRewards, AClaimThatCannotBePaidStillCompletesOnce) {
    SetRewards({{21, 12345, 1}, {22, 999, 1}, {-1, 0, 0}});
    AllowError("");
    Boot();
    Claim();
    // Level 99 has no row in this table. It must complete too, which makes one completion for each
    // claim.
    Claim(99);
    StepSeconds(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(LevelUpRewards, TheBannerFadesByItselfAlsoAfterBeingCutShort) {
    auto& banner = Spawn<LevelUpView>("from: LevelUp/LevelUpView");
    banner.Show(2, [this] { ++completions; });
    StepSeconds(2.2);
    banner.Hide(true);

    banner.Show(3, [this] { ++completions; });
    // If the timer of the banner that was cut short at 2.2 seconds lived on, it would end this one
    // early and the next check would fail.
    StepSeconds(2.3);
    EXPECT_TRUE(banner.GetObject().IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(banner.GetObject().IsActiveSelf());
    // Only the second showing completes, as hiding the first drops its callback.
    EXPECT_EQ(completions, 1);
}

}  // namespace

}  // namespace Tarnwick
