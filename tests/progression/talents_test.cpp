/*
 * Buys talents through their screen and through the manager, and checks balances, stats, event
 * counters and saves after each. Talent 1 ends the tutorial, so tests that need the free screen
 * buy it first through OpenScreenPastItsTutorial. Tests that change a price edit the table before
 * Boot, and restarts show what was really saved.
 */
#include "progression/progression_fixture.h"
#include "progression/talents/talent_manager.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using Result = ETalentOpenResult;
using Testing::EVideo;
using enum ECurrencyType;

class Talents : public Testing::ProgressionFixture {
protected:
    // The id must exist, since the search result is dereferenced directly. The list holds
    // pointers, so the returned reference stays valid after the local list is gone.
    static const ITalentInst& Talent(int id) {
        const auto all = TalentManager::Instance().GetInstList();
        return **std::ranges::find(all, id, &ITalentInst::ID);
    }

    void TryOpen(int id) {
        // The answer can come frames later, when a video pays, so results are gathered in the
        // order they arrive.
        TalentManager::Instance().TryOpen(id, [this](Result result) { results.push_back(result); });
    }

    /// Makes the first special talent cost videos.
    void PriceInVideos(int count) {
        // The row is found by its exact price text. In the replacement, the doubled brace prints
        // one, so a count of 2 ends in "cost_value": 2}.
        EditTable("TalentData", R"("cost_type": 20, "cost_value": 7})",
                  fmt::format(R"("cost_type": 10000, "cost_value": {}}})", count));
    }

    /// Buys the first talent, which is what ends the tutorial.
    void OpenScreenPastItsTutorial() {
        // Adds just the price of talent 1, so the purchase leaves the balance as the test had set
        // it.
        SetBalance(Meat, Balance(Meat) + Talent(1).CostValue());
        TryOpen(1);
        TalentManager::Instance().ShowView();
        StepSeconds(0.4);
    }

    void TapCard(int id) {
        const Testing::UITarget card = fmt::format("Talent{}", id);
        // A tap beside the cards closes a bubble that might cover this one.
        finger.Tap(Vector2(Screen::Size()) * Vector2(0.03f, 0.5f));
        // Scrolling moves the card, so its centre is read only afterwards.
        finger.ScrollTo(card);
        finger.Tap(card.Center());
        StepSeconds(0.3);
    }

    std::vector<Result> results;
};

TEST_F(Talents, TheTutorialPaysForTheFirstTalentAndClosesTheScreen) {
    Boot(3);
    const float damage = Stat(EStatType::Damage);
    TalentManager::Instance().ShowView();
    const OnboardingBlind& blind = *OnboardingManager::Blind();
    FollowGuide(blind, "Talent1/RTF_Content");
    StepSeconds(0.8);
    Shot("talents_tutorial");
    FollowGuide(blind, "Purchase/Offer");
    FollowGuide(blind, "TalentView/BTN_Close");
    StepSeconds(0.5);

    EXPECT_TRUE(Talent(1).IsOpen());
    // The tutorial hands out exactly the price, so nothing remains.
    EXPECT_EQ(Balance(Meat), 0);
    EXPECT_EQ(Stat(EStatType::Damage), damage + 1);
    EXPECT_TRUE(WalkTo(Spot(1, "Opening")));

    Reboot();
    EXPECT_EQ(Stat(EStatType::Damage), damage + 1);
    EXPECT_EQ(Count(EGlobalEventType::OpenTalent), 1);
}

TEST_F(Talents, TheTutorialDoesNotReturnAfterAKillThatLostTheCounters) {
    Boot();
    SetBalance(Meat, Talent(1).CostValue());
    TryOpen(1);
    Step(2);
    KillAndRestart();
    BootAsSaved();
    // Confirms the setup: the kill kept the talent but lost its counter. The tutorial must
    // therefore go by the talent, or it would start again.
    ASSERT_EQ(Count(EGlobalEventType::OpenTalent), 0);

    const int meat = Balance(Meat);
    TalentManager::Instance().ShowView();
    StepSeconds(1);
    // A tutorial that started again would hand out meat, and would hold back the close button
    // checked next.
    EXPECT_EQ(Balance(Meat), meat);
    EXPECT_TRUE(Testing::Finger::CanPress("TalentView/BTN_Close"));
}

TEST_F(Talents, EachWaitsForItsLevelItsStepAndItsPrice) {
    Boot();
    // One short of the 10 that talent 2 costs.
    SetBalance(Meat, 9);
    OpenScreenPastItsTutorial();
    Shot("talents_start");
    TapCard(2);
    finger.Press("Purchase/BTN_Lock");
    EXPECT_EQ(Balance(Meat), 9);

    SetBalance(Meat, 1000);
    // Now there is meat enough, but talent 2 is still closed, so the step alone keeps talent 3
    // locked.
    TapCard(3);
    Shot("talents_locked");
    finger.Press("Purchase/BTN_Lock");
    EXPECT_FALSE(Talent(3).IsOpen());

    for (const int id : {2, 3}) {
        TapCard(id);
        const Vector2 button = Testing::UITarget("Purchase/BTN_Buy").Center();
        finger.Tap(button);
        // The tap has already bought the talent, so this second try is refused and costs nothing:
        // 1000 - 10 - 12 leaves 978.
        TryOpen(id);
        EXPECT_EQ(results.back(), Result::AlreadyOpen);
        StepSeconds(1.3);
    }
    EXPECT_EQ(Balance(Meat), 1000 - 10 - 12);
    EXPECT_FLOAT_EQ(Testing::UITarget("BoughtGauge").GetObject().GetRectTransform().Size().y, 250 + 105 + 2 * 310);
    TryOpen(4);
    EXPECT_EQ(results.back(), Result::NotAccessible);
}

TEST_F(Talents, VideosAddUpAcrossARestartAndOnlyTheLastOpensTheTalent) {
    PriceInVideos(2);
    Boot(2);
    OpenScreenPastItsTutorial();
    TapCard(2);
    TapCard(101);
    EXPECT_EQ(TextOf("Purchase/TMP_Price"), "0/2");
    WatchVideo("Purchase/BTN_Buy", EVideo::ClosedEarly);
    WatchVideo("Purchase/BTN_Buy");
    // Two videos were started, but the one closed early does not count, so the price stands at 1
    // of 2.
    EXPECT_EQ(TextOf("Purchase/TMP_Price"), "1/2");
    Shot("talents_video");

    KillAndRestart();
    BootAsSaved();
    EXPECT_EQ(Talent(101).PaiedCostValue(), 1);
    const float damage = Stat(EStatType::Damage);
    TalentManager::Instance().ShowView();
    StepSeconds(0.4);
    TapCard(101);
    WatchVideo("Purchase/BTN_Buy");
    EXPECT_FLOAT_EQ(Stat(EStatType::Damage), damage * 1.05f);
}

TEST_F(Talents, TwoVideosAtOnceOpenATalentOnce) {
    PriceInVideos(1);
    Boot(2);
    TryOpen(101);
    TryOpen(101);
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }, 20));
    // Both requests get an answer, but only one may succeed, and the counter below must agree.
    EXPECT_EQ(std::ranges::count(results, Result::Success), 1);
    EXPECT_EQ(Count(EGlobalEventType::Open_SpecificGradeTalent, static_cast<int>(ETalentGrade::Special)), 1);
}

TEST_F(Talents, ATalentPricedInAnUnknownCurrencyIsNeverSold) {
    EditTable("TalentData", R"("cost_type": 20, "cost_value": 7})", R"("cost_type": 5, "cost_value": 7})");
    for (const char* line : {"[Quillane.TalentData.ParseJson] ID(101) | cost_type(5)는 유효하지 않은 값입니다.",
                             "[Quillane.TalentInst.AmountPerPayment] CostType(5)에 대응되는 처리가 존재하지 않습니다.",
                             "[Quillane.TalentManager.CheckCost] CostType(5)에 대응되는 처리가 없습니다."})
        ExpectError(line);
    Boot(2);
    // Every currency is plentiful, so the refusal comes from the unknown cost type and not from a
    // real shortage.
    for (const auto currency : {Meat, Amber, Gem}) SetBalance(currency, 1000);
    TryOpen(101);
    EXPECT_THAT(results, testing::ElementsAre(Result::NotEnoughCurrency));
    EXPECT_FALSE(Talent(101).IsOpen());
    for (const auto currency : {Meat, Amber, Gem}) EXPECT_EQ(Balance(currency), 1000) << EnumName(currency);
}

TEST_F(Talents, APurchaseInTheLastFrameSurvivesTheQuitAndADamagedSaveStartsAfresh) {
    // The text breaks off inside a key and cannot be parsed, so the game has to start without any
    // talents.
    Quillane::FileSaveUtil::Save("talent", R"({"inst_list":{"1":{"paied_va)");
    Boot();
    EXPECT_FALSE(Talent(1).IsOpen());
    SetBalance(Meat, 8);
    // No frame runs after the purchase, so it must be stored by the call itself or by the quit.
    // Talent 1 costs 8, which brings the balance to 0.
    QuitRightAfter([&] { TryOpen(1); });
    EXPECT_TRUE(Talent(1).IsOpen());
    EXPECT_EQ(Balance(Meat), 0);
}

TEST_F(Talents, BothChainsCanBeBoughtToTheirEndsAndEveryTalentHasItsCard) {
    Boot(15);
    for (const ECurrencyType type : {Meat, Amber, Gem}) SetBalance(type, 1000000);
    OpenScreenPastItsTutorial();
    // Each talent is bought when its turn comes, so the list must name the talents of a chain in
    // the order they unlock. Talent 1 is skipped because opening the screen has bought it.
    for (const ITalentInst* talent : TalentManager::Instance().GetInstList()) {
        if (talent->IsOpen()) continue;
        TapCard(talent->ID());
        if (talent->ID() == 104) Shot("talents_part_way");
        finger.Press("Purchase/BTN_Buy");
        // Waiting on the instance itself shows that the purchase went through before the next
        // talent, which may depend on it, is tried.
        ASSERT_TRUE(StepUntil([&] { return talent->IsOpen(); })) << talent->ID();
        StepSeconds(1.2);
    }
    TapCard(45);
    Shot("talents_max");
    EXPECT_TRUE(IsShown("Purchase/GO_Puchased"));
}

}  // namespace

}  // namespace Tarnwick
