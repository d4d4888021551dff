#include "app/analytics/adjust_events.h"
#include "app/analytics/analytics_helper.h"
#include "app/analytics/analytics_sender.h"
#include "app/analytics/handlers/app_analytics_ad_handlers.h"
#include "app/analytics/handlers/diagnostic_handlers.h"
#include "app/app_fixture.h"
#include "data/save/file_save_util.h"
#include "data/save/user.h"
#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "services/local/journal.h"

namespace Quillane {
namespace {

using Tarnwick::AnalyticsHelper;

class AnalyticsTest : public AppFixture {
protected:
    AnalyticsTest() {
        // The rows hold edge cases on purpose. Two rows share the App style, and the later one,
        // "first", is the token that goes out. The second impression has an empty token, so
        // reaching that count sends nothing.
        WriteAsset("Quillane/AdjustEventSettings.settings.yaml", R"(
firstOpenEventInfos: [{FirstOpenStyleEnum: App, EventToken: stale}, {FirstOpenStyleEnum: App, EventToken: first}]
specificValueEventInfos:
  - {ValueStyleEnum: Level, ActionStyleEnum: Start, Value: 4, EventToken: start4}
  - {ValueStyleEnum: AdImpression_All, ActionStyleEnum: Allways, Value: 1, EventToken: all1}
  - {ValueStyleEnum: AdImpression_All, ActionStyleEnum: Allways, Value: 2, EventToken: ""}
  - {ValueStyleEnum: AdImpression_All, ActionStyleEnum: Allways, Value: 3, EventToken: all3}
  - {ValueStyleEnum: AdImpression_Interstitial, ActionStyleEnum: Allways, Value: 1, EventToken: is1})");
    }

    // ClearJournal comes last, so what Init sends by itself, such as the first-open token, stays
    // out of the checks that follow.
    void StartPipeline() {
        AnalyticsSender::Init();
        App::SetIsInitedFirebase(true);
        ClearJournal();
    }

    // Attribution tokens in the order sent. They add up over launches until ClearJournal, which
    // lets a test show that a token went out once in several launches.
    static std::vector<std::string> Tokens() { return JournalValues("attribution", "event", "token"); }

    /// The app-analytics events as "name key=value key=value".
    static std::vector<std::string> AppEvents() {
        std::vector<std::string> events;
        for (const Json& event : JournalCalls("appAnalytics", "event")) {
            // The reference points into the vector and stays valid because nothing is added to it
            // until the next round of the loop.
            std::string& text = events.emplace_back(event["name"].AsText());
            // Parameters are a list of name and value pairs, not an object, so a name sent twice
            // shows up twice and in its order.
            for (const Json& pair : event["parameters"].Items())
                text += " " + pair.Items()[0].AsText() + "=" + pair.Items()[1].AsText();
        }
        return events;
    }
};

TEST_F(AnalyticsTest, TheFirstOpenGoesOutOnceAndAnUpdatedInstallIsOld) {
    // Asking for a sender is enough to start the pipeline: three launches give three dimension
    // values, and this first one has no Init.
    AnalyticsSender::CustomEvent();
    Restart();
    AnalyticsSender::Init();
    // A stored version turns the next launch from NEW to OLD. The last check on this key shows
    // that Init leaves a value already there as it is.
    Engine::Preferences::SetString("C_V", "0.9.0");
    Restart();
    AnalyticsSender::Init();
    EXPECT_THAT(Tokens(), ElementsAre("first"));
    EXPECT_THAT(JournalValues("productAnalytics", "customDimension01", "value"), ElementsAre("NEW", "NEW", "OLD"));
    EXPECT_EQ(Engine::Preferences::GetString("C_V"), "0.9.0");
    EXPECT_THAT(Util::ImpressionTokenSet(), SizeIs(13));
}

TEST_F(AnalyticsTest, EachServiceHearsOfAStageInItsOwnWords) {
    StartPipeline();
    AnalyticsSender::StageEvent().StartStage({1, 2, "boss"});
    // The time between start and completion comes back as timespent. The pattern below takes 3.4
    // or 3.5, since time passes in whole frames.
    StepSeconds(3.5);
    AnalyticsSender::StageEvent().CompleteStage({1, 2, "boss"}, 250);
    // A bare number is a stage without a world. This stage was never started either, so its
    // level_end carries no timespent.
    AnalyticsSender::StageEvent().FailStage(-1);

    // App analytics pads numbers to three digits and does not count the sign: 2 becomes stage_002
    // and -1 becomes stage_-001. The other two services get the plain number.
    EXPECT_THAT(AppEvents(), ElementsAre("level_start world_id=world_001 stage_id=stage_002 stage_state=boss",
                                         testing::MatchesRegex("level_end success=1 fail=0 .*=boss timespent=3.[45].*"),
                                         "level_end success=0 fail=1 stage_id=stage_-001"));
    EXPECT_THAT(Calls("productAnalytics", "progression"),
                ElementsAre("{'status':'Start','steps':['world_1','stage_2','boss'],'score':null}",
                            "{'status':'Complete','steps':['world_1','stage_2','boss'],'score':250}",
                            "{'status':'Fail','steps':['stage_-1'],'score':null}"));
    // Live ops gets no stage state, takes the score as text, and has a fixed place for the world,
    // so a stage without one is filed under world_0.
    EXPECT_THAT(Calls("liveOps", "progression"),
                ElementsAre("{'status':'Started','environment':'world_1','stage':'stage_2','value':null}",
                            "{'status':'Completed','environment':'world_1','stage':'stage_2','value':'250'}",
                            "{'status':'Failed','environment':'world_0','stage':'stage_-1','value':null}"));
}

TEST_F(AnalyticsTest, TheFirstStagesBecomeFunnelStepsAndLevelsTrackTheirTokens) {
    StartPipeline();
    // Each row holds a stage, the names of its start and end steps, and the number of tokens. The
    // start step uses the words World and Level whatever the key calls its parts, while the end
    // step keeps the key's own words: {"stage", 4} starts as Level004 and ends as stage004. The
    // start4 token goes out for a bare 4 or for "stage", but not for "Zone" or for a level inside
    // a world.
    const std::tuple<StageKey, const char*, const char*, int> cases[] = {
        {1, "FirstOpen", "Level001", 0},
        {{1, 1}, "FirstOpen", "World001_Level001", 0},
        {{2, 1, "boss"}, "World002_Level001_boss", "World002_Level001_boss", 0},
        {4, "Level004", "Level004", 1},
        {{"stage", 4}, "Level004", "stage004", 1},
        {{"Zone", 4}, "Level004", "Zone004", 0},
        {{"Isle", 2, "stage", 4}, "World002_Level004", "Isle002_stage004", 0},
    };
    for (const auto& [stage, start, end, tokens] : cases) {
        ClearJournal();
        AnalyticsSender::StageEvent().StartStage(stage);
        AnalyticsSender::StageEvent().CompleteStage(stage, 0);
        // Neither the failure nor the start of stage 6 may add a step; the check below allows
        // exactly one Start and one End.
        AnalyticsSender::StageEvent().FailStage(stage);
        AnalyticsSender::StageEvent().StartStage(6);
        EXPECT_THAT(DesignEvents(),
                    ElementsAre(fmt::format("Tutorial:{}:Start", start), fmt::format("Tutorial:{}:End", end)));
        // Two rows each find one token after their own ClearJournal, so a level token goes out at
        // each matching start, not just at the first.
        EXPECT_THAT(Tokens(), SizeIs(tokens)) << end;
    }

    // The setting is written before the restart so that the new launch reads it. Stage 1 gave a
    // FirstOpen step above and must now give none.
    WriteAsset("Quillane/AnalyticsV2Settings.settings.yaml", "useStageAutoFunnel: false");
    Restart();
    StartPipeline();
    AnalyticsSender::StageEvent().StartStage(1);
    EXPECT_THAT(DesignEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, AdOperationsCarryTheFirstShowFlagOfTheirOwnFamily) {
    StartPipeline();
    // Network, ad unit, placement, network placement and value, as the live-ops check below names
    // them. App analytics reports the network placement as ad_format.
    const RevenuePaidInfo revenue{"net", "unit", "p", "slot", 0.00125};
    auto& interstitial = AnalyticsSender::AdsInterstitialEvent();
    interstitial.Show("p");
    // A click passes its ad unit, which is reported in the placement field. It comes after a show,
    // so is_first is already 0.
    interstitial.Click("unit");
    // A missing placement is sent as the text null. App analytics gets the bare code 509, product
    // analytics the reason NoFill.
    interstitial.FailedToLoad(std::nullopt, {EErrorFromType::MaxSdk, 509, ""});
    interstitial.RevenuePaid("unit", revenue);
    // Still is_first=1 although an interstitial was shown before: the flag belongs to the family.
    AnalyticsSender::AdsAppOpen().Prompt("p");
    // This handler is built directly, past the sender, so app analytics alone hears of it. That is
    // why attribution has a single adRevenue entry at the end.
    RewardedEventHandler_Firebase().SendInvalidUnitIdEvent(revenue);

    EXPECT_THAT(AppEvents(),
                ElementsAre("ad_interstitial action=show placement=p is_first=1",
                            "ad_interstitial action=click placement=unit is_first=0",
                            "ad_interstitial action=fail_load placement=null fail_platform=MaxSdk fail_code=509",
                            "ad_impression ad_platform=applovin ad_source=net ad_unit_name=unit ad_format=slot "
                            "currency=USD value=0.00125 revenue=0.00125",
                            "ad_openad action=prompt placement=p is_first=1",
                            HasSubstr("ad_format=slot ad_type=reward_video currency")));
    EXPECT_THAT(JournalValues("productAnalytics", "ad", "reason"), ElementsAre("", "", "NoFill"));
    EXPECT_THAT(Calls("liveOps", "ad"), ElementsAre("{'type':'Interstitial','location':'p'}"));
    // Picks the fourth live-ops event, so the index shifts if an earlier call in this test starts
    // or stops sending one.
    EXPECT_THAT(
        Calls("liveOps", "event")[3],
        HasSubstr(
            "'unit_id':'unit','placement':'p','network_name':'net','network_placement':'slot','revenue':'0.00125'"));
    EXPECT_THAT(JournalValues("attribution", "adRevenue", "revenue"), ElementsAre("0.00125"));
}

TEST_F(AnalyticsTest, ProductAnalyticsHearsADifferentShareOfEachAdFamily) {
    StartPipeline();
    // Runs the same seven calls on a family and returns the ad actions they caused. Clearing the
    // journal first keeps the families apart.
    const auto actionsOf = [](AdsEventDelegator& family) {
        ClearJournal();
        family.Load("p");
        family.Loaded("p");
        family.Start("p");
        family.Show("p");
        family.Complete("p");
        family.FailedToComplete("p", {});
        family.Click("unit");
        return JournalValues("productAnalytics", "ad", "action");
    };
    EXPECT_THAT(actionsOf(AnalyticsSender::AdsInterstitialEvent()), ElementsAre("Loaded", "Show", "Clicked"));
    EXPECT_THAT(actionsOf(AnalyticsSender::AdsRewardedVideoEvent()),
                ElementsAre("Loaded", "Show", "RewardReceived", "FailedShow"));
    EXPECT_THAT(actionsOf(AnalyticsSender::AdsBannerEvent()), ElementsAre("Loaded", "Clicked"));
    // Native ads cause no ad action at all, yet the next check finds a design event for each of
    // the seven calls. It sees only those, because the last pass cleared what the other families
    // had sent.
    EXPECT_THAT(actionsOf(AnalyticsSender::NativeAdEvent()), IsEmpty());
    EXPECT_THAT(DesignEvents(), testing::AllOf(SizeIs(7), testing::Contains("NativeAd:Click:unit")));
}

// The interstitial is impression 1 and sends all1 and is1. The banner does not count, so the first
// rewarded show is impression 2, whose token is empty. The rewarded show after the restart is
// impression 3 and sends all3.
TEST_F(AnalyticsTest, ImpressionMilestonesCountAcrossFamiliesAndRestarts) {
    StartPipeline();
    AnalyticsSender::AdsInterstitialEvent().Show("p");
    AnalyticsSender::AdsBannerEvent().Show("p");
    AnalyticsSender::AdsRewardedVideoEvent().Show("p");
    EXPECT_THAT(Tokens(), ElementsAre("all1", "is1"));
    // The kill skips a normal quit, so the total must already have been stored when the ad was
    // shown.
    KillAndRestart();
    AnalyticsSender::AdsRewardedVideoEvent().Show("p");
    EXPECT_THAT(Tokens(), ElementsAre("all1", "is1", "all3"));
}

TEST_F(AnalyticsTest, CustomEventsTreatEmptyTextsDuplicatesAndUserPropertiesPerService) {
    // Nothing has been initialised yet, so app analytics must not receive this event.
    AnalyticsSender::CustomEvent().Send("too_early");
    EXPECT_THAT(AppEvents(), IsEmpty());

    StartPipeline();
    AnalyticsSender::AddUserProperty("user", "text");
    AnalyticsSender::AddUserProperty("user", 1.5);
    AnalyticsSender::AddUserProperty("gone", 1);
    // Removal goes by name: the value 0 differs from the stored 1, and the property is gone all
    // the same.
    AnalyticsSender::RemoveUserProperty("gone", 0);
    // App analytics keeps both values of a repeated name, drops empty texts and puts user
    // properties last. Live ops holds one value per name: the later one for a parameter (twice is
    // 2), the earlier one for a user property (user is text), and it keeps the empty text. An
    // absent value reaches neither.
    AnalyticsSender::CustomEvent().Send(
        "e", {{{"twice", "a"}, {"empty", ""}, {"absent", std::nullopt}}, {{"twice", 2}}, {{"d", 0.5}}});
    EXPECT_THAT(AppEvents(), ElementsAre("e twice=a twice=2 d=0.5 user=text user=1.5"));
    EXPECT_THAT(Calls("liveOps", "event"),
                ElementsAre("{'name':'e','parameters':{'user':'text','twice':'2','empty':'','d':'0.5'}}"));
}

TEST_F(AnalyticsTest, DesignEventsAreCountedByName) {
    StartPipeline();
    AnalyticsSender::DesignEvent().SendEvent({"Shop", "gem", "pack1"});
    // The count belongs to the last part of the name, so this call finds one earlier pack1 even
    // though that one was sent under Shop and gem. call_cnt is the number of earlier calls and
    // starts at 0.
    AnalyticsSender::DesignEvent().SendEvent(DesignEventName("pack1"), 2.5f);
    EXPECT_THAT(DesignEvents(), ElementsAre("Shop:gem:pack1", "pack1"));
    EXPECT_THAT(Calls("liveOps", "event"),
                ElementsAre("{'name':'Shop','parameters':{'call_cnt':'0','category_main':'Shop','category_sub_1':'gem',"
                            "'event_name':'pack1'}}",
                            "{'name':'pack1','parameters':{'call_cnt':'1','event_name':'pack1','event_value':'2.5'}}"));
}

TEST_F(AnalyticsTest, ResourcesPaymentsAndNotificationsReachTheirServices) {
    StartPipeline();
    ExpectError("found invalid price. 5,");
    AnalyticsSender::ResourceEvent().Sink("Gem", 30, "shop", "egg");
    // Prices come in hundredths: 499 is 4.99 and goes to attribution. The 500 below is 5, which
    // logs the error announced above and gives no attribution event, while app analytics reports
    // both payments.
    AnalyticsSender::PaymentEvent().Send({"token", "EUR", 499, "pack", "p1", "shop"});
    AnalyticsSender::PaymentEvent().Send({"token", "EUR", 500, "pack", "p1", "shop"});
    AnalyticsSender::MobileNotificationEvent().Send("open", "daily");

    EXPECT_THAT(
        AppEvents(),
        ElementsAre("spend_virtual_currency virtual_currency_name=Gem value=30 placement=shop item_name=egg",
                    HasSubstr("amount=499"), HasSubstr("amount=500"), "notification action=open placement=daily"));
    EXPECT_THAT(AnalyticsEvents("Sink"), SizeIs(1));
    EXPECT_THAT(Calls("attribution", "event"), ElementsAre("{'token':'token','revenue':4.99,'currency':'EUR'}"));
    EXPECT_THAT(Calls("liveOps", "purchase")[0], HasSubstr("'currency':'USD','amount':4.99"));
}

TEST_F(AnalyticsTest, ASubscriptionsTokenAndReceiptAppearInNoLog) {
    StartPipeline();
    // The marked text sits both in the token and in the raw receipt, so a leak of either one would
    // be found. The two sends through the sender differ only in IsPlayStore.
    SubscriptionPayment payment{
        "USD", 4.2f, {false, "gems", "order", "s3cret", Engine::DateTime(1970, 1, 2)}, "{s3cret}"};
    AnalyticsSender::PaymentEvent().SendSubscription(payment);
    payment.Receipt.IsPlayStore = true;
    AnalyticsSender::PaymentEvent().SendSubscription(payment);
    PaymentEventHandler_Dummy().SendSubscription(payment);

    // The price 4.2 is sent as the whole number 5, and 2 January 1970 as 86400 seconds since the
    // epoch. The dots at both ends of the pattern stand for the braces, which have a meaning of
    // their own in a regular expression.
    EXPECT_THAT(Calls("attribution", "subscription"),
                ElementsAre(testing::MatchesRegex(".'price':'5',.*'purchaseTime':'86400'.")));
    EXPECT_EQ(CountLogLines("SendSubscription]"), 2);
    EXPECT_EQ(CountLogLines("s3cret"), 0);
    // Searches the raw journal file, which covers the arguments of all calls to all services at
    // once.
    EXPECT_THAT(*Engine::Files::Read(Services::Journal::FilePath()), Not(HasSubstr("s3cret")));
}

TEST_F(AnalyticsTest, DiagnosticHandlersOnlyWriteToTheLog) {
    StartPipeline();
    // These handlers still count the impression and look up its token, as the log lines below
    // show, but print all1 instead of sending it.
    RewardedEventHandler_Dummy().Send({EAdOperation::Show, "p"});
    StageEventHandler_Dummy().Send({EStageOperation::CompleteStage, {1, 2, "boss"}, 7});
    NativeAdEventHandler_Dummy().Send({EAdOperation::Loaded, "n"});
    EXPECT_EQ(CountLogLines("[AnalyticsV2.RewardedVideo.Show]</color> placement: p,  adImpCnt: 1,  rvImpCnt: 1"), 1);
    EXPECT_EQ(CountLogLines("[AnalyticsV2.NativeAdEventHandler_Dummy.Loaded] placement: n"), 1);
    EXPECT_EQ(CountLogLines("valueStyle: AdImpression_All,  value: 1,  token: all1"), 1);
    EXPECT_EQ(CountLogLines("CompleteStage\n  - world_1,  stage_2,  stateName: boss,  score: 7"), 1);
    // The file must exist and be empty: a missing one would read as no value, which is not equal
    // to an empty text.
    EXPECT_EQ(Engine::Files::Read(Services::Journal::FilePath()), "");
}

TEST_F(AnalyticsTest, TheGamesCountersLabelThePlayerAndSurviveAKill) {
    StartApp();
    AnalyticsHelper::Init();
    StepSeconds(11);
    ClearJournal();
    // The arguments are all different numbers, so two swapped parameters would show. Spaces in
    // names become underscores, and the same purchase made twice moves the player's category from
    // Minow to Dolphin.
    AnalyticsHelper::SendPurchasedShopItem("Ally Slot", "slot 2", "Gem", 3.25f, 1, 2, 3, 4);
    AnalyticsHelper::SendPurchasedShopItem2("Ally Slot", "slot 2", "Gem", 3.25f, 1, 2, 3, 4, 5);
    // The friend count is the third argument, ahead of the special level and special experience,
    // though the event lists it after them. transactionCount already includes this purchase.
    AnalyticsHelper::SendPurchasedIAPEvent("pack", 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_THAT(DesignEvents(), ElementsAre("Shop:Ally_Slot:slot_2", "Shop:Ally_Slot:slot_2"));
    EXPECT_THAT(
        AppEvents(),
        ElementsAre(
            "purchase product_category=Ally_Slot product_name=slot_2 currency=Gem PU_Category=Minow playerlevel=1 "
            "playerExp=2 purchaseCount=0 totalplaytime=3 PlayDay=4 currency_amount=3.25",
            HasSubstr("PU_Category=Dolphin"),
            "transaction itemGainedID=pack playerLevel=1 playerSpecialLevel=4 playerPlaytime=10 playerExp=2 "
            "playerSpecialExp=5 playerFriendNum=3 playerMeatEx=6 playerAmberEx=7 playerCrystalEx=8 "
            "transactionCount=1"));

    // A kill leaves no chance to save on quit, so whatever is read afterwards was stored as it
    // happened. AnalyticsHelper needs its own Init in each launch.
    const auto relaunch = [&] {
        KillAndRestart();
        StartApp();
        AnalyticsHelper::Init();
    };
    relaunch();
    EXPECT_EQ(AnalyticsHelper::TotalPlayingSeconds(), 10);
    EXPECT_EQ(AnalyticsHelper::CountOfSendedPurchasedIAPEvent(), 1);
    // Two purchases of 3.25 make 6.5, but the amount reads back as 6.
    EXPECT_EQ(AnalyticsHelper::AmountOfSpentCurrency(), 6.0);

    // This amount is far above the range of an int, and the category must still be right once it
    // has been stored and loaded.
    AnalyticsHelper::SendPurchasedShopItem("c", "n", "Meat", 1e12f, 1, 2, 3, 4);
    relaunch();
    EXPECT_EQ(AnalyticsHelper::GetPurchaseUserType(), AnalyticsHelper::EPurchaseUserType::Whale);
}

TEST_F(AnalyticsTest, AStoredCountAtTheEndOfItsRangeStaysThere) {
    constexpr int MOST = std::numeric_limits<int>::max();
    StartApp();
    // The counters are put at their limit before AnalyticsHelper::Init. One more step would
    // overflow a signed int, which is undefined in C++, so each must stay where it is. The key
    // deh_bb_pack holds the design-event count for the name pack.
    FileSaveUtil::Save(AnalyticsHelper::FILE_NAME_TPS, std::to_string(MOST));
    FileSaveUtil::Save(AnalyticsHelper::FILE_NAME_COSPIE, std::to_string(MOST));
    Engine::Preferences::SetInt("deh_bb_pack", MOST);
    User::SetAdImpressionCount(MOST);

    AnalyticsHelper::Init();
    StepSeconds(6);
    AnalyticsHelper::SendPurchasedIAPEvent("pack", 1, 2, 3, 4, 5, 6, 7, 8);
    AnalyticsSender::DesignEvent().SendEvent({"Shop", "pack"});
    AnalyticsSender::AdsInterstitialEvent().Show("levelend");
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_THAT((std::array{AnalyticsHelper::TotalPlayingSeconds(), AnalyticsHelper::CountOfSendedPurchasedIAPEvent(),
                            Engine::Preferences::GetInt("deh_bb_pack"), User::AdImpressionCount()}),
                testing::Each(MOST));
}

TEST_F(AnalyticsTest, ValuesWithoutANameAreSentAsUnknownOrAsTheirNumber) {
    StartPipeline();
    // Step 110 has a name and is sent as level10, while 112 has none and is sent as its number.
    // The flag chooses between Start and End.
    AnalyticsHelper::SendFunnel(AnalyticsHelper::EFunnelStep{110}, true);
    AnalyticsHelper::SendFunnel(AnalyticsHelper::EFunnelStep{112}, false);
    AnalyticsHelper::SendEggOpenEvent(1, 2, 3, 4, "Rex", Tarnwick::EAllyRarityType::Epic, 7);
    // The method number 9 and the rarity Unknown both become the text unknown, where 7 and Epic
    // above have names.
    AnalyticsHelper::SendEggOpenEvent(1, 2, 3, 4, "Rex", Tarnwick::EAllyRarityType::Unknown, 9);
    EXPECT_THAT(DesignEvents(), ElementsAre("Tutorial:level10:Start", "Tutorial:112:End"));
    EXPECT_THAT(
        AppEvents(),
        ElementsAre(HasSubstr("ally_type=epic ally_gainedID=Rex ally_unlocked_method=ice ally_unlocked_category=field"),
                    HasSubstr("ally_type=unknown ally_gainedID=Rex ally_unlocked_method=unknown")));
}

}  // namespace
}  // namespace Quillane
