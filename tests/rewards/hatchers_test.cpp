/*
 * Checks how an egg passes from the dinosaur to a hatcher, counts down, becomes ready and opens,
 * and what shortens or interrupts that. The larger tests boot the game, bring an egg with Deliver,
 * press the popups' buttons and read the state back through Home; a Reboot in between shows what
 * the save keeps. The tests of the saved record, the skip price and the clock texts call those
 * classes directly, without a booted world. Saves and replaced tables have to be written before
 * the Boot or Spawn that reads them.
 */
#include "characters/player/playable_character.h"
#include "data/records/gacha_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "rewards/clock_text.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "rewards/hatchers/egg_hatcher_manager.h"
#include "rewards/hatchers/egg_hatcher_save_data.h"
#include "rewards/hatchers/egg_hatching_skip_inst.h"
#include "rewards_fixture.h"
#include "session/progress/user_data.h"
#include "session/props/egg.h"
#include "support/overlaps.h"
#include "world/nests/egg_generator.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;

// An id of the shipped egg table. The late hatcher's save further down spells the same id as text,
// and the analytics check expects this egg to be reported as "Sapphire".
constexpr int SAPPHIRE = 8;
constexpr const char* VIDEO_SKIP = "EggHatchingPopupView/Video/BTN_Self";
constexpr const char* GEM_SKIP = "EggHatchingPopupView/Gems/BTN_Self";

class Hatchers : public RewardsFixture {
protected:
    // Looks the hatcher up anew on each call, so that checks after a Reboot get the one then in
    // the scene. With a second hatcher spawned the first match is no longer certain, so keep a
    // reference from before the spawn.
    static EggHatcher& Home() { return *Ref(Scene::FindFirst<EggHatcher>()); }
    static float HatchTime(int eggId) { return Quillane::DataBase::Get<GachaEggData>(eggId)->hatch_time; }

    void Enter() { Teleport(Spot(1, "Hatcher1") + Vector3(-1.5f, 0, -1.5f)); }
    void Leave() { Teleport(Spot(1, "Start") + Vector3(-2, 0, 0)); }
    /// Ends with the egg in the air.
    void Deliver(int eggId) {
        // The egg has to be on the dinosaur before Enter, because arriving with it is what hands
        // it over.
        Egg* egg = EggGenerator::Generate(eggId, &Player().GetTransform());
        egg->Init(eggId);
        Player().CarryEgg(egg);
        StepSeconds(1.0);
        Enter();
    }
};

// Saves with the clock at one time, loads at a later one and expects the difference to be gone
// from the countdown: 300 s saved and 120 s away leave 180. An absence of 400 s stops at 0 instead
// of -100, and a saved -1 also loads as 0. With a month that cannot be read there is no time to
// compare with, so the whole 300 s stay.
TEST_F(Hatchers, ALoadTakesOffTheTimeSinceTheSave) {
    const struct {
        float saved;
        double secondsLater;
        const char* month;
        float expected;
    } cases[] = {{300, 120, "3", 180}, {300, 400, "3", 0}, {-1, 0, "3", 0}, {300, 120, "13", 300}, {300, 120, "", 300}};
    for (const auto& each : cases) {
        // One minute before midnight, so that the 120 s absence ends on the next day and a
        // difference of mere times of day would fail.
        WallClock::Set(DateTime(2031, 3, 1, 23, 59, 0));
        EggHatcherSaveData record;
        record.CurTime = each.saved;
        // Save has to run before the clock is advanced, since the record carries the moment of
        // saving. Setting the month to "3" leaves a valid date; the other values spoil it.
        Json node = record.Save().Set("hatch_month", each.month);
        WallClock::Advance(TimeSpan::FromSeconds(each.secondsLater));
        record.Init(Json::Parse(node.ToString()));
        EXPECT_FLOAT_EQ(record.CurTime, each.expected) << node.ToString();
    }
}

TEST_F(Hatchers, ASkipCostsByTheMinuteBegun) {
    // Both steps round up. 61 s begin a second minute, so 2 x 2.5 costs 5; 30 s begin one minute,
    // and 2.5 becomes 3. Exactly 240 s are still 4 minutes, while 241 s are 5. The last row guards
    // against float error: 0.1f is slightly more than 0.1, so ten minutes worked out in double
    // come to just over 1 and would round up to 2.
    const struct {
        float perMinute;
        float seconds;
        int cost;
    } cases[] = {{2.5f, 61, 5}, {2.5f, 30, 3}, {1, 241, 5}, {1, 240, 4}, {0.1f, 600, 1}};
    for (const auto& each : cases) {
        EggHatchingSkipData row;
        row.currency_value = each.perMinute;
        EggHatchingSkipInst option(row);
        option.UpdateCost(each.seconds);
        EXPECT_EQ(option.Cost(), each.cost) << each.seconds;
    }
}

TEST(ClockText, ShowsWholeUnits) {
    // Fractions are cut off, not rounded, and negative time reads as zero. The clock form has no
    // hours, so 3725 s are 62 minutes and 5 seconds; the duration form leaves out units that are
    // zero.
    EXPECT_EQ(ToClockText(125.7f), "02:05");
    EXPECT_EQ(ToClockText(-1), "00:00");
    EXPECT_EQ(ToClockText(3725), "62:05");
    EXPECT_EQ(ToDurationText(3600), "1H");
    EXPECT_EQ(ToDurationText(3661), "1H 1M 1S");
    EXPECT_EQ(ToDurationText(58.5f), "58S");
}

TEST_F(Hatchers, AnEggFromTheNestCountsDownAcrossARestartAndOpensIntoTheDraw) {
    Boot();
    Teleport(Spot(1, "Nest1"));
    ASSERT_TRUE(StepUntil([&] { return Player().IsCarry(); }));
    // The quest giver on the way stops the dinosaur with its popup.
    if (!WalkTo(Spot(1, "Hatcher1"), 2.0f, 20)) {
        ASSERT_TRUE(StepUntil([] { return Testing::Finger::CanPress("QuestPopupView/BTN_Complete"); }));
        finger.Press("QuestPopupView/BTN_Complete");
        StepSeconds(0.5);
        ASSERT_TRUE(WalkTo(Spot(1, "Hatcher1"), 2.0f));
    }
    ASSERT_TRUE(StepUntil([] { return Home().IsCountingDown(); }));
    // The world has a single hatcher here, so one egg already makes all of them busy.
    EXPECT_TRUE(Field().EggHatcherManager->CheckIsHatchingAll());
    StepSeconds(5);
    const float left = Home().GetCurrTime();

    // The next start finds the clock 8 s further on, as if the game had been closed that long. The
    // countdown must therefore have lost more than 8 s; the second bound leaves another 8 s for
    // the boot itself.
    options.now = WallClock::Now().AddSeconds(8).ToString("yyyy-MM-ddTHH:mm:ss");
    Reboot();
    EXPECT_LT(Home().GetCurrTime(), left - 8);
    EXPECT_GT(Home().GetCurrTime(), left - 16);
    ASSERT_TRUE(StepUntil([] { return Home().IsReadyHatch(); }, left));
    Shot("hatcher_ready");

    ASSERT_TRUE(WalkTo(Spot(1, "Hatcher1"), 2.0f));
    PressWhenReady("BTN_TapToContinue");
    EXPECT_FALSE(Home().HasEgg());
    EXPECT_FALSE(Field().EggHatcherManager->CheckIsHatchingAll());
    EXPECT_EQ(Count(EGlobalEventType::OpenFieldEgg), 1);
}

TEST_F(Hatchers, SkipsArePaidByVideoOrGemsAndReported) {
    Boot();
    Deliver(SAPPHIRE);
    PressWhenReady("BTN_ShowProbs");
    StepSeconds(0.5);
    Shot("egg_odds");
    EXPECT_EQ(TextOf("EggProbPopupView/TMP_Timer"), ToClockText(Home().GetCurrTime()));
    finger.Press("EggProbPopupView/BTN_Close");
    StepSeconds(0.3);
    Shot("hatcher_skips");

    WatchVideo(VIDEO_SKIP, EVideo::ClosedEarly);
    // A video closed early takes nothing off: less than 30 s may be missing, which is just the
    // time that passed in the test.
    EXPECT_GT(Home().GetCurrTime(), HatchTime(SAPPHIRE) - 30);
    // The video pays at the hatcher where it was begun, wherever the dinosaur is by then.
    PressWhenReady(VIDEO_SKIP);
    Leave();
    StepSeconds(VIDEO_SECONDS);
    EXPECT_LT(Home().GetCurrTime(), HatchTime(SAPPHIRE) - 180);

    Enter();
    // The price is read once and used for both balances, so it must not change before the second
    // press, or the balance would not end at exactly zero.
    const int price = std::stoi(TextOf("EggHatchingPopupView/Gems/TMP_CurrencyValue"));
    EXPECT_EQ(price, 6);
    // One gem short, the press must neither take gems nor end the countdown.
    SetBalance(ECurrencyType::Gem, price - 1);
    PressWhenReady(GEM_SKIP);
    EXPECT_TRUE(Home().IsCountingDown());
    SetBalance(ECurrencyType::Gem, price);
    PressWhenReady(GEM_SKIP);
    EXPECT_EQ(Balance(ECurrencyType::Gem), 0);
    EXPECT_FALSE(IsShown("EggHatchingPopupView"));

    PressWhenReady("BTN_SkipToResult");
    PressWhenReady("BTN_TapToContinue");
    const std::vector<Json> events = AnalyticsEvents("eggOPEN_STATUS");
    ASSERT_EQ(events.size(), 1U);
    // Two videos were begun for this egg, but the one closed early is not counted.
    EXPECT_EQ(events[0]["RV_amount"].AsInt(), 1);
    EXPECT_EQ(events[0]["Crystall_amount"].AsInt(), price);
    // The egg's kind shares its key with the count, so only a service that takes a list keeps it.
    EXPECT_TRUE(std::ranges::any_of(JournalCalls("appAnalytics", "event"), [](const Json& event) {
        return event["name"].AsText() == "eggOPEN_STATUS" && event.ToString().find("Sapphire") != std::string::npos;
    }));
}

// Walking in may bring the card of a feature unlocked on the way and the skips of the egg that was brought at once.
TEST_F(Hatchers, TheSkipsWaitUnseenUnderTheCardOfAFeatureThatUnlocksOnTheWayIn) {
    Boot(2);
    UserData::SetExp(UserData::GetLevelData().MaxExp / 2);  // Past the share of level 2 that unlocks the boosts.
    // Looks at what is really drawn, since the popup may be open under the card without being
    // visible.
    const auto isSkipSeen = [] {
        return std::ranges::any_of(DrawnTextsAndIcons(true), [](const DrawnPiece& piece) {
            return piece.path.starts_with("EggHatchingPopupView/");
        });
    };
    Deliver(SAPPHIRE);
    ASSERT_TRUE(StepUntil([] { return Finger::CanPress("BTN_TapToContinue"); }));
    StepSeconds(1);
    Shot("skips_under_a_card");
    EXPECT_TRUE(Home().IsCountingDown());
    EXPECT_FALSE(isSkipSeen()) << "not even through the card's dim";

    finger.Press("BTN_TapToContinue");
    EXPECT_TRUE(StepUntil(isSkipSeen, 3));
}

TEST_F(Hatchers, AVideoThatEndsAfterTheCountdownChangesNothing) {
    // Leaves the video as the one skip on offer and has it open at once. The first row of a table
    // gives column types, not data.
    WriteAsset("text/statics/EggHatchingSkipData_1.json", R"([{"id": "int"},
        {"id": 1, "currency_type": 10, "currency_value": 1, "is_cost_fixed": true, "is_open_now": true}])");
    Boot();
    Deliver(SAPPHIRE);
    PressWhenReady(VIDEO_SKIP);
    // More than the whole hatch time, so the countdown ends while the video is still running. Its
    // late reward must not put the egg that is already opening back to ready.
    Home().ShortenHatchingTime(9999);
    StepSeconds(VIDEO_SECONDS);
    EXPECT_TRUE(Home().IsOpeningEgg());
    EXPECT_FALSE(Home().IsReadyHatch());

    Reboot();
    EXPECT_FALSE(Home().HasEgg()) << "An opening egg is not restored.";
}

TEST_F(Hatchers, ALateHatcherJoinsAndItsEggWaitsForTheOneThatIsOpening) {
    Boot();
    EggHatcher& first = Home();
    // Shared with the listener, which is not removed here and so may be called after this test's
    // locals are gone.
    const auto isFull = std::make_shared<bool>(false);
    EggHatcherManager::OnCheckHatchingAll().Add(this, [isFull](bool isAll) { *isFull = isAll; });
    // The hatcher finds its record by its own name as it is spawned. An egg id without a remaining
    // time means that the countdown is over, so this egg is ready at once.
    Quillane::FileSaveUtil::Save("Late", R"({"hatch_egg_id":"8"})", false, false);
    const Vector3 place = Spot(1, "Hatcher3");
    auto& late =
        Spawn<EggHatcher>(fmt::format("{{from: World/Hatcher, name: Late, position: [{}, 0, {}]}}", place.x, place.z));
    ASSERT_TRUE(late.IsReadyHatch());
    // The late hatcher has joined the manager, so the empty first one keeps the answer at false
    // until it gets an egg too.
    EXPECT_FALSE(*isFull);

    Deliver(SAPPHIRE);
    ASSERT_TRUE(StepUntil([&] { return first.IsCountingDown(); }));
    EXPECT_TRUE(*isFull);
    first.SkipTimerAndHatch();
    ASSERT_TRUE(StepUntil([&] { return first.IsOpeningEgg(); }));
    // The dinosaur now stands where the ready egg would open by itself; the first egg's opening
    // alone holds it back until its result is tapped away.
    Teleport(place + Vector3(-1.5f, 0, -1.5f));
    PressWhenReady("BTN_SkipToResult");
    EXPECT_FALSE(late.IsOpeningEgg());

    PressWhenReady("BTN_TapToContinue");
    EXPECT_FALSE(*isFull);
    EXPECT_TRUE(StepUntil([&] { return late.IsOpeningEgg(); }, 1));
}

TEST_F(Hatchers, AnEggSavedInTheAirKeepsItsWholeCountdown) {
    Boot();
    Deliver(SAPPHIRE);
    // The egg belongs to the hatcher while it is still flying, but its countdown has not begun.
    // Loading then has to start the countdown from the full hatch time; the 15 s of tolerance
    // cover the restart.
    ASSERT_TRUE(Home().HasEgg() && !Home().IsCountingDown());
    Reboot();
    EXPECT_TRUE(Home().IsCountingDown());
    EXPECT_NEAR(Home().GetCurrTime(), HatchTime(SAPPHIRE), 15);
}

TEST_F(Hatchers, ADamagedSaveLeavesItEmpty) {
    int order = 0;
    // Text that breaks off, JSON that is no object, and a readable record whose egg id must be
    // refused. Each goes under a name of its own, so that no hatcher meets another's record.
    for (const char* text : {"{\"hatch_egg", "[1]", R"({"hatch_egg_id":"55","hatch_cur_regenerate_time":"9"})"}) {
        const std::string name = "Hatcher" + std::to_string(++order);
        Quillane::FileSaveUtil::Save(name, text, false, false);
        auto& hatcher = Spawn<EggHatcher>("{from: World/Hatcher, name: " + name + "}");
        // No Boot came before, so the test calls Init itself, which the hatcher spawned into a
        // booted world did not need.
        hatcher.Init();
        EXPECT_FALSE(hatcher.HasEgg() || hatcher.IsReadyHatch()) << text;
    }
}

}  // namespace
}  // namespace Testing
