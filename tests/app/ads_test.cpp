/*
 * Runs the ads layer inside a started app and checks what callers, analytics and the mediation
 * journal get to see. A test usually scripts how loads and shows turn out, starts the app, asks
 * for an ad, steps the time and compares. The script has to be set before StartApp when the first
 * load is to follow it. AdsTest collects the answers to its requests, and PacingTest builds on it
 * to time interstitials by visits to a hatcher.
 */
#include "app/ads/ads_helper.h"
#include "app/ads/editor_adapter.h"
#include "app/ads/interval_ad_manager.h"
#include "app/app_fixture.h"
#include "data/records/remote_config.h"
#include "data/save/user.h"
#include "support/screenshot.h"

namespace Quillane {
namespace {

using namespace Tarnwick;
using AdsHelper::Interstitial;
using AdsHelper::RewardedVideo;
using Engine::Runtime;

class AdsTest : public AppFixture {
protected:
    void AskForVideo() {
        RewardedVideo::Show(ERewardedPlacement::Shop, [this](bool isEarned) { answers.push_back(isEarned); });
    }

    void AskForInterstitial() {
        Interstitial::Show(EInterstitialPlacement::NestInterval, [this] { ++interstitialsDone; });
    }

    static std::vector<std::string> Actions(const char* eventName) {
        std::vector<std::string> actions;
        for (const Json& event : AnalyticsEvents(eventName)) actions.push_back(event["action"].AsText());
        return actions;
    }

    // The journal holds several ad formats under the same call name, hence the filter.
    static int Count(const char* call, const char* format) {
        return static_cast<int>(std::ranges::count(JournalValues("mediation", call, "format"), format));
    }

    // One entry for each answer, in order, so a comparison also catches a missing or a doubled
    // answer.
    std::vector<bool> answers;
    // Counts answers, not ads: a request that is refused raises it too.
    int interstitialsDone = 0;
};

TEST_F(AdsTest, AVideoHoldsTheGameStillForThreeSecondsAndEarnsItsReward) {
    StartApp();
    RewardedVideo::ShowWithExt(ERewardedPlacement::TalentRV, "_3", [&](bool isEarned) { answers.push_back(isEarned); });
    Step();
    const double gameTime = Engine::Time::Scaled();
    StepSeconds(1.2);
    Screenshot("placeholder_ad");
    EXPECT_EQ(Engine::Time::Scaled(), gameTime);
    // The 1.2 seconds already stepped and these 1.8 make up the three.
    EXPECT_NEAR(SecondsUntil([] { return !Runtime::IsSuspended(); }), 1.8, 0.05);

    // The answer comes a little after the card has closed: not yet at 3.2 seconds, but by 3.6.
    StepSeconds(0.6);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(VideosShown(), ElementsAre("TalentRV_3"));
    // A single video is expected to give Show and Complete twice each, and an impression count of
    // 2.
    EXPECT_THAT(Actions("ad_rv"), ElementsAre("Show", "Show", "RevenuePaid", "Complete", "Complete"));
    EXPECT_EQ(User::RvImpressionCount(), 2);
    EXPECT_TRUE(User::IsRewardShown());
    EXPECT_TRUE(RewardedVideo::IsAdReady());
}

TEST_F(AdsTest, ClosingTheCardEarlyEarnsNothing) {
    StartApp();
    AskForVideo();
    // Half a second short of the full three, so the card is still open.
    StepSeconds(2.5);
    finger.Press("PlaceholderAd/CloseAd");
    // The game resumes at once on closing, before the answer is checked.
    EXPECT_FALSE(Runtime::IsSuspended());
    StepSeconds(3);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Actions("ad_rv"), ElementsAre("Show", "Show", "RevenuePaid", "FailedToShow"));
}

TEST_F(AdsTest, EveryVideoRequestIsAnsweredExactlyOnce) {
    using enum AdManager::Code;
    // Each case gives the scripted load, the scripted show, the expected code and the seconds
    // until it comes. A slow load still earns its reward after 5.3 seconds, although a load that
    // brings nothing times out at 5.
    const std::tuple<const char*, const char*, AdManager::Code, double> cases[] = {
        {"", "closed-early", SUCCESS, 1.5}, {"", "display-failure", LOAD_FAIL, 0}, {"", "late-reward", REWARED, 3.5},
        {"slow", "", REWARED, 5.3},         {"no-fill", "", TIME_OUT, 5},          {"silent", "", TIME_OUT, 5},
    };
    for (const auto& [load, show, expected, seconds] : cases) {
        SCOPED_TRACE(std::string(load) + "/" + show);
        Restart();
        Script().Always("Rewarded.load", load);
        Script().Always("Rewarded.show", show);
        StartApp();
        std::vector<AdManager::Code> codes;
        AdManager::ShowRewardedVideo([&](AdManager::Code code) { codes.push_back(code); }, "p", true, 5.0f);
        // Even a display failure must not answer from inside the call.
        EXPECT_THAT(codes, IsEmpty());
        EXPECT_NEAR(SecondsUntil([&] { return !codes.empty(); }), seconds + 0.08, 0.1);
        // Leaves time for a second, unwanted answer to turn up.
        StepSeconds(10);
        EXPECT_THAT(codes, ElementsAre(expected));
    }
}

TEST_F(AdsTest, WithoutAManagerOrWithTheCheatTheAnswerComesAtOnce) {
    RewardedVideo::SetIsOnSkippedCheat(true);
    AskForVideo();
    // The cheat was already set for the first request, which still got false. The development
    // build makes the difference.
    options.isDevelopmentBuild = true;
    Restart();
    AskForVideo();
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdsTest, ASecondRequestIsRefusedAndDoesNotCostTheFirstItsReward) {
    StartApp();
    AskForVideo();
    StepSeconds(3.2);  // Closed, but not yet answered.
    AskForVideo();
    AskForInterstitial();
    // The second request is refused at once, while the first is still waiting for its true.
    EXPECT_THAT(answers, ElementsAre(false));
    StepSeconds(5);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(interstitialsDone, 1);
    // Counts every format, so the interstitial asked for in between was answered without being
    // shown.
    EXPECT_THAT(JournalCalls("mediation", "show"), SizeIs(1));
}

TEST_F(AdsTest, ARequestMadeInsideAnAnswerIsAnsweredToo) {
    StartApp();
    // The outer answer is not recorded, so the single true below can only come from the inner
    // request. Eight seconds leave room for two videos of about 3.5 seconds each.
    RewardedVideo::Show(ERewardedPlacement::Shop, [&](bool) { AskForVideo(); });
    StepSeconds(8);
    EXPECT_THAT(answers, ElementsAre(true));

    Interstitial::Show(EInterstitialPlacement::NestInterval, [&] {
        // Clears the time of the last ad, so that the cooldown does not refuse the inner request.
        User::SetLastAdTime({});
        AskForInterstitial();
    });
    StepSeconds(8);
    EXPECT_EQ(interstitialsDone, 1);
    EXPECT_EQ(Count("show", "Interstitial"), 2);
}

TEST_F(AdsTest, AnInterstitialReportsEachStepOfItsWay) {
    StartApp();
    // Drops what was recorded during the start, leaving only the steps of this request.
    ClearJournal();
    AskForInterstitial();
    StepSeconds(3.2);
    EXPECT_EQ(interstitialsDone, 1);

    std::string steps;
    for (const std::string& name : JournalValues("appAnalytics", "event", "name")) {
        // Cuts off the 8 characters of the prefix, so `ADFN_ISC_S` adds `_S` and the whole way can
        // be compared as one string.
        if (name.starts_with("ADFN_ISC")) steps += name.substr(8);
    }
    EXPECT_EQ(steps, "_S_1_CHECK_2_ON_3_LV_4_INTER_5_N_N_6_TRY_7_CALLBACK_8_ID_9_READY_10_CALL_E");
    EXPECT_THAT(Actions("ad_is"), ElementsAre("Prompt", "Start", "RevenuePaid", "Show"));
}

TEST_F(AdsTest, EveryInterstitialRequestIsAnsweredExactlyOnce) {
    // The number is how long the first request may take. A load that never reports is given up
    // after 5 seconds, a show that never reports after 30.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"", "display-failure", 0}, {"no-fill", "", 0}, {"slow", "", 4.8}, {"silent", "", 5}, {"", "silent", 30}};
    for (const auto& [load, show, seconds] : cases) {
        SCOPED_TRACE(std::string(load) + "/" + show);
        Restart();
        Script().Always("Interstitial.load", load);
        Script().Always("Interstitial.show", show);
        StartApp();
        User::SetLastAdTime({});
        interstitialsDone = 0;
        AskForInterstitial();
        // Refused and answered at once because the first is still pending. The count is therefore
        // 1 here and reaches 2 when the first is done.
        AskForInterstitial();
        EXPECT_EQ(interstitialsDone, 1);
        EXPECT_NEAR(SecondsUntil([&] { return interstitialsDone == 2; }), seconds + 0.05, 0.1);
        // Longer than the longest wait of 30 seconds, so a late second answer would show.
        StepSeconds(35);
        EXPECT_EQ(interstitialsDone, 2);
    }
}

TEST_F(AdsTest, AHiddenRequestIsDroppedAndLeavesRoomForTheNext) {
    Script().Always("Interstitial.load", "silent");
    StartApp();
    const auto ask = [&] {
        AdManager::ShowInterstitial([&](bool wasShown) { answers.push_back(wasShown); }, "p", true);
    };
    ask();
    AdManager::HideInterstitial();
    Script().Always("Interstitial.load", "");
    ask();
    StepSeconds(9);
    // A single true means that the hidden request got no answer at all, not even false.
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyForInterstitialsAndSteadilyForVideos) {
    Script().Always("Interstitial.load", "no-fill");
    Script().Always("Rewarded.load", "no-fill");
    StartApp();
    StepSeconds(3);  // Tries at 0 and 2 seconds.
    // The waits double from 2 up to 64 seconds and then stay there, which puts the tries at 0, 2,
    // 6, 14, 30, 62, 126 and 190 seconds. The steps end at 7, 15, 31, 63, 125, 127 and 191, so the
    // pair at 125 and 127 shows that the sixth wait is 64 seconds.
    for (const auto& [seconds, tries] : {std::pair{4, 3}, {8, 4}, {16, 5}, {32, 6}, {62, 6}, {2, 7}, {64, 8}}) {
        StepSeconds(seconds);
        EXPECT_EQ(Count("load", "Interstitial"), tries);
    }
    // A steady wait of 5 seconds gives tries at 0, 5 and so on up to 190, which makes 39 within
    // 191 seconds.
    EXPECT_EQ(Count("load", "Rewarded"), 39);
}

TEST_F(AdsTest, TheGateAppliesSwitchStageCooldownAndWindow) {
    StartApp();
    EXPECT_FALSE(AdManager::CheckInterstitial(0));
    EXPECT_TRUE(AdManager::CheckInterstitial(1)) << "the first skips the cooldown";
    EXPECT_FALSE(AdManager::CheckInterstitial(1)) << "the cooldown is at least 5 seconds";
    StepSeconds(5.1);
    // Together with the first pass these two make three, after which the window is full until the
    // 300 seconds below have gone by.
    for (const bool passes : {true, true, false, false}) EXPECT_EQ(AdManager::CheckInterstitial(1), passes);
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(300));
    EXPECT_TRUE(AdManager::CheckInterstitial(1));

    RemoteConfig::Override("IS_N_SECSHOW", "300");
    EXPECT_FALSE(AdManager::CheckInterstitial(1)) << "a missing count is 0";
    // With 99 allowed, the window is not what refuses the next check.
    RemoteConfig::Override("IS_N_SECSHOW", "300;99");
    RemoteConfig::Override("IS_ON", "0");
    EXPECT_FALSE(AdManager::CheckInterstitial(1));
}

TEST_F(AdsTest, NoInterstitialForWhoBoughtThemOffOrAgainstTheOdds) {
    StartApp();
    Interstitial::ShowWithProb(EInterstitialPlacement::NestInterval, "IS_INTERVAL", [&] { ++interstitialsDone; });
    Interstitial::SetHasNoAds(true);
    AskForInterstitial();
    // Both requests call back although no ad was even prompted, so a caller can go on either way.
    EXPECT_EQ(interstitialsDone, 2);
    EXPECT_THAT(Actions("ad_is"), IsEmpty());
}

TEST_F(AdsTest, ABannerIsMadeAnewWhereItStoodAndTheRectangleRetriesAtOnce) {
    WriteBuildSetting("_banner_ios: bn\n_mrec_ios: mr");
    // Only the first load fails. The rectangle being ready straight after the start shows that the
    // retry did not wait.
    Script().Queue("MRec.load", "no-fill");
    StartApp();
    EXPECT_TRUE(AdManager::IsMRECReady());
    AdManager::ShowMREC();
    AdManager::ShowMREC();
    EXPECT_EQ(Count("showView", "MRec"), 1);

    ClearJournal();
    ExpectError("[AdsHelper_Banner.Show]");
    // Shown before any Load, which is what the expected error is about.
    AdsHelper::Banner::Show();
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    AdsHelper::Banner::Show();
    Step(2);
    AdsHelper::Banner::Hide();
    AdsHelper::Banner::Show();
    // The second view gets the position given to Load, though Show names none.
    EXPECT_THAT(JournalValues("mediation", "createView", "position"), ElementsAre("BottomCenter", "BottomCenter"));
    EXPECT_EQ(Count("destroyView", "Banner"), 1);
    EXPECT_THAT(Actions("ad_bn"), ElementsAre("Show"));
}

TEST_F(AdsTest, TheEditorAdapterRewardsAfterASecond) {
    StartApp();
    EditorAdapter().ShowRewardedVideo(
        [&](AdManager::Code code) { answers.push_back(code == AdManager::Code::REWARED); }, "", false, 0);
    // A third of the time that the placeholder card takes.
    EXPECT_NEAR(SecondsUntil([&] { return !answers.empty(); }), 1.0, 0.05);
    EXPECT_THAT(answers, ElementsAre(true));
}

// Starts the app for each test but leaves InitPacing to the test, so that levels, country and
// config can be set first.
class PacingTest : public AdsTest {
protected:
    void SetUp() override { StartApp(); }

    void InitPacing() {
        // The functions read the members when called, so a test may change them after this.
        IntervalAdManager::Init({[this] { return level; }, [this] { return exp; }, [] { return 100; }, [] { return 0; },
                                 [this] { return isPresenting; }});
    }

    /// The interstitials shown by the end of a visit to the hatcher.
    int Visit(double seconds) {
        IntervalAdManager::StartCheckTime();
        StepSeconds(seconds);
        IntervalAdManager::FinishCheckTime();
        // A running total, since the journal is not cleared between visits.
        return Count("show", "Interstitial");
    }

    int level = 4;
    int exp = 0;
    bool isPresenting = false;
};

TEST_F(PacingTest, AdsComeEveryPeriodInsideAHatcherAndAtOnceWhenOverdue) {
    InitPacing();
    EXPECT_EQ(Visit(19), 0);
    // The time of both visits adds up: nothing after 19 seconds, two ads by 47.
    EXPECT_EQ(Visit(28), 2);
    StepSeconds(60);
    EXPECT_EQ(Count("show", "Interstitial"), 2);
    // The minute outside showed nothing but left an ad overdue, so a tenth of a second is enough.
    EXPECT_EQ(Visit(0.1), 3);
}

TEST_F(PacingTest, TheLevelGateIsTriedAgainAtEveryVisit) {
    level = 3;
    // At level 3 the gate opens at half of the 100 that InitPacing supplies: 49 fails and 50
    // passes.
    exp = 49;
    InitPacing();
    EXPECT_EQ(Visit(25), 0);
    exp = 50;
    // The period has run out during the refused visit, so one second is enough.
    EXPECT_EQ(Visit(1), 1);
}

TEST_F(PacingTest, ACountrysRowOrTheStartDaySwitchesItOff) {
    User::SetCountry("kr");
    InitPacing();
    EXPECT_EQ(Visit(25), 0);
    User::SetCountry("jp");
    // With the country changed, this refusal rests on a start day of 1 against the 0 from
    // InitPacing.
    RemoteConfig::Override("IS_START_DAY", "1");
    InitPacing();
    EXPECT_EQ(Visit(25), 0);
}

TEST_F(PacingTest, AnAdWaitsForAPresentationEvenIfThePlayerHasLeft) {
    InitPacing();
    isPresenting = true;
    EXPECT_EQ(Visit(25), 0);
    isPresenting = false;
    // The visit is over by now, yet the ad that fell due in it still comes, and only that one.
    StepSeconds(50);
    EXPECT_EQ(Count("show", "Interstitial"), 1);
}

TEST_F(PacingTest, OnlyAnEarnedVideoPutsTheNextAdAFullPeriodAway) {
    InitPacing();
    StepSeconds(15);
    AskForVideo();
    StepSeconds(4);
    // Ends 29 seconds in. Without the video earned on the way, an ad would have been due by now.
    EXPECT_EQ(Visit(10), 0);
    ScriptVideo(EVideo::ClosedEarly);
    AskForVideo();
    StepSeconds(2);
    EXPECT_EQ(Visit(8), 0);
    // Ends at 40 seconds. Had the video closed early at about 30 also begun a new period, which is
    // longer than 19 seconds, nothing would be shown yet.
    EXPECT_EQ(Visit(1), 1);
}

}  // namespace
}  // namespace Quillane
