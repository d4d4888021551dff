/*
 * Drives the tutorial inside a running engine fixture and checks what a player would notice: the
 * current step, the banner's text, what a tap reaches and where the pointing hand lies. The step
 * tests raise steps on OnboardingManager, let simulated time pass, and restart to see what the
 * save brings back; the ally tests do likewise for stages kept in a file of their own. The overlay
 * tests lay out a small screen, point the dim, the hand or the arrow at something, and compare
 * rectangles, pixels or recorded clicks. Fades and movement need stepped time, so the waits
 * between call and check matter.
 */
#include <fmt/format.h>

#include <limits>

#include "data/save/file_save_util.h"
#include "engine/core/json.h"
#include "engine/core/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"
#include "support/overlaps.h"
#include "support/screenshot.h"
#include "world/tutorial/ally_onboarding_manager.h"
#include "world/tutorial/onboarding_data.h"
#include "world/tutorial/onboarding_info.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_view.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using enum EOnboardingType;
using testing::ElementsAre;
using Testing::UITarget;
namespace FileSaveUtil = Quillane::FileSaveUtil;

// Fixture for the step sequence: actions registered through Record leave their step in `ran`, so a
// test can compare both the order and the repeats of what was run.
class TutorialSteps : public Testing::EngineFixture {
protected:
    void Record(EOnboardingType step) {
        OnboardingManager::AddAction(step, {this, [this, step] { ran.push_back(step); }});
    }

    /// The text that the player can read once the banner has settled.
    std::string VisibleMessage() {
        // Half a second lets a fade finish before the alpha is read. A hidden banner may still
        // hold its last text, so the alpha decides, and an empty result means either hidden or
        // shown without text.
        StepSeconds(0.5);
        const SceneObject& banner = *Scene::FindFirst<OnboardingMessage>()->GetObject().Find("RTF_Text");
        return banner.GetComponent<CanvasGroup>()->Alpha() > 0 ? banner.GetComponentInChildren<Label>()->GetText() : "";
    }

    std::vector<EOnboardingType> ran;
};

// Return_Nest is raised after Egg_Start and leaves no entry, because the tutorial has already
// moved beyond it. The second Egg_Start comes from InvokeActionByCurrType, which runs the current
// step's actions again without moving on.
TEST_F(TutorialSteps, OnlyMoveForwardAndRunTheirActionsEachTimeTheyAreRaised) {
    OnboardingManager::Init();
    for (const EOnboardingType step : {Kill_Enemy, Return_Nest, Egg_Start}) Record(step);
    EXPECT_FALSE(OnboardingManager::IsPassFindNest());

    for (const EOnboardingType step : {Kill_Enemy, Egg_Start, Return_Nest}) OnboardingManager::InvokeAction(step);
    OnboardingManager::InvokeActionByCurrType();

    EXPECT_THAT(ran, ElementsAre(Kill_Enemy, Egg_Start, Egg_Start));
    EXPECT_TRUE(OnboardingManager::IsPassCurrType(Show_Shop_Btn));
    // Passed means strictly behind the current step: Egg_Start is current here, so it does not
    // count as passed yet.
    EXPECT_FALSE(OnboardingManager::IsPassCurrType(Egg_Start));
}

TEST_F(TutorialSteps, AnActionMayRaiseALaterStep) {
    OnboardingManager::Init();
    // The inner InvokeAction runs while the outer one is still going through its actions. The
    // outer call must not put its own step back afterwards, or the tutorial would fall from
    // Ally_Start to Egg_Hatch_Done.
    OnboardingManager::AddAction(Egg_Hatch_Done, {this, [] { OnboardingManager::InvokeAction(Ally_Start); }});

    OnboardingManager::InvokeAction(Egg_Hatch_Done);

    EXPECT_EQ(OnboardingManager::CurrType(), Ally_Start);
    EXPECT_EQ(Preferences::GetInt(OnboardingManager::KEY_ONB_FUNNEL), 8);
}

TEST_F(TutorialSteps, ReportEachFunnelStepOncePerInstall) {
    OnboardingManager::Init();
    OnboardingManager::InvokeAction(Return_Nest_Done);  // It has no actions.
    OnboardingManager::InvokeAction(Return_Nest_Done);
    EXPECT_EQ(CountLogLines("Funnel send Return_Nest_Done tutorial4"), 1);

    // Nothing was saved before the kill, so the step falls back to Find_Nest, while the record of
    // reported funnel steps has to survive.
    KillAndRestart();
    OnboardingManager::Init();
    ASSERT_EQ(OnboardingManager::CurrType(), Find_Nest);
    for (const EOnboardingType step : {Find_NPC, Return_Nest_Done, MainAbility_Start})
        OnboardingManager::InvokeAction(step);
    // The two lines are the Return_Nest_Done report from before the kill and the one for
    // MainAbility_Start. Passing Return_Nest_Done a second time adds none, and neither does
    // Find_NPC.
    EXPECT_EQ(CountLogLines("Funnel send"), 2);
    EXPECT_EQ(CountLogLines("Funnel send MainAbility_Start tutorial5"), 1);
}

TEST_F(TutorialSteps, ResumeFromTheSaveAndStartAfreshFromADamagedOne) {
    OnboardingManager::Init();
    OnboardingManager::InvokeAction(Egg_Wait);
    OnboardingManager::Save();

    Restart();
    OnboardingManager::Init();
    // The save brings back the step; running that step's actions again is what puts its message on
    // the banner.
    OnboardingManager::InvokeActionByCurrType();
    EXPECT_EQ(VisibleMessage(), "Wait for it to Hatch");

    // In turn: text cut off in the middle, no keys at all, a step below the range, a step above
    // it, and a done flag that is no boolean. In the last case even the step beside the bad flag
    // is dropped, since the result is Find_Nest and not step 21.
    for (const char* damaged :
         {R"({"key_onboarding_type":)", "{}", R"({"key_onboarding_type":"-1"})", R"({"key_onboarding_type":"57"})",
          R"({"key_is_onboarding_done":"NaN","key_onboarding_type":21})"}) {
        FileSaveUtil::Save(OnboardingData::FILE_NAME, damaged);
        // The file is replaced before the restart so that the fresh run reads it. Init is not
        // called here, so both queries below must load the save by themselves.
        Restart();
        EXPECT_FALSE(OnboardingManager::IsOnboardingDone());
        EXPECT_EQ(OnboardingManager::CurrType(), Find_Nest);
    }
}

// The hatcher's countdown stands where the message does when the dinosaur waits at the nest: the message makes way,
// so that the two are not read over each other, and comes back once the countdown has gone.
TEST_F(TutorialSteps, TheMessageMakesWayForACountdownUnderIt) {
    // The countdown lives in the world and the banner on the screen, so a main camera is needed to
    // tell where the one falls on the other.
    Spawn("{position: [0, 40, -40], rotation: [45, 0, 0], components: {Camera: {}}}");
    OnboardingManager::Init();
    OnboardingManager::InvokeAction(Egg_Wait);
    ASSERT_EQ(VisibleMessage(), "Wait for it to Hatch");
    // This group sits on the message's own object, not on RTF_Text, whose alpha VisibleMessage
    // reads. Making way for something and having nothing to say are therefore two separate fades.
    const CanvasGroup& sight = *Scene::FindFirst<OnboardingMessage>()->GetObject().GetComponent<CanvasGroup>();
    const auto messageOverlaps = [] {
        std::vector<std::string> overlaps = Testing::UnmeantOverlaps();
        // Overlaps between other things on the screen are dropped, so that they cannot fail this
        // test.
        std::erase_if(overlaps, [](const std::string& line) { return line.find("Message") == std::string::npos; });
        return overlaps;
    };

    SceneObject& timer = Spawn("{from: World/GroundTimer}");
    const float plateMiddle = UITarget("OnboardingView/Canvas/Message/RTF_Text").Center().y;
    float z = 0;
    // Moves the timer away from the camera in half units until its screen height reaches the
    // middle of the message's plate. Searching for the spot keeps the test independent of the
    // screen size and of the exact layout.
    for (; z < 200; z += 0.5f) {
        timer.GetTransform().SetPosition({0, 5, z});
        if (Camera::Main()->WorldToScreenPoint(timer.GetTransform().Position()).y >= plateMiddle) break;
    }
    // If the loop ran out, the timer never reached the plate and the checks below would pass or
    // fail for the wrong reason.
    ASSERT_LT(z, 200);
    // After 0.2 seconds no overlap may be reported any more, though the fade need not be over; the
    // alpha has to be exactly 0 only after 0.7 seconds in all.
    StepSeconds(0.2);
    EXPECT_THAT(messageOverlaps(), ::testing::IsEmpty());
    StepSeconds(0.5);
    if (std::getenv("TARNWICK_SCREENSHOTS")) Testing::Screenshot("message_makes_way_for_countdown");
    EXPECT_EQ(sight.Alpha(), 0);
    EXPECT_THAT(messageOverlaps(), ::testing::IsEmpty());

    timer.SetActive(false);
    StepSeconds(0.5);
    EXPECT_EQ(sight.Alpha(), 1) << "with nothing under it";
}

TEST_F(TutorialSteps, NothingRunsOnceDone) {
    OnboardingManager::Init();
    Record(Done);
    OnboardingManager::InvokeAction(Done);
    // For an earlier step this call would run the actions again. Done is the exception, so `ran`
    // keeps a single entry.
    OnboardingManager::InvokeActionByCurrType();
    OnboardingManager::Save();
    EXPECT_THAT(ran, ElementsAre(Done));

    Restart();
    EXPECT_TRUE(OnboardingManager::IsOnboardingDone());

    // A finished tutorial has passed every step, and its file keeps the step that it names, the first if none.
    FileSaveUtil::Save(OnboardingData::FILE_NAME, R"({"key_is_onboarding_done":"true"})");
    Restart();
    EXPECT_TRUE(OnboardingManager::IsOnboardingDone());
    EXPECT_TRUE(OnboardingManager::IsPassCurrType(SpecialAbility_Done));
    OnboardingManager::Save();
    // The fallback of -1 tells a missing key from a stored 0, so this passes only if the step was
    // really written.
    EXPECT_EQ(Json::Parse(FileSaveUtil::Load(OnboardingData::FILE_NAME))["key_onboarding_type"].AsInt(-1), 0);
}

TEST_F(TutorialSteps, AHiddenMessageComesBackUnlessItsStepEmptiedIt) {
    OnboardingManager::Init();
    // No step has set a text yet, so making the message visible has nothing to show.
    OnboardingManager::SetMSGVisibility(true);
    EXPECT_EQ(VisibleMessage(), "");

    OnboardingManager::InvokeAction(Ally_Start);
    OnboardingManager::SetMSGVisibility(false);
    EXPECT_EQ(VisibleMessage(), "");
    OnboardingManager::SetMSGVisibility(true);
    EXPECT_EQ(VisibleMessage(), "Enter the Cave");

    // Ally_End leaves the message empty. Asking for visibility afterwards must not bring back
    // "Enter the Cave" from the step before.
    OnboardingManager::InvokeAction(Ally_End);
    OnboardingManager::SetMSGVisibility(true);
    EXPECT_EQ(VisibleMessage(), "");
}

TEST_F(TutorialSteps, ATimedMessageFadesForGood) {
    std::string calls;
    // Both callbacks write to the same string, so its final value also proves their order. They
    // hold a reference to a local, which works because the test steps past both before it returns.
    AllyOnboardingManager::Message()->ShowAndHide("Hello", 1, [&] { calls += "shown "; }, [&] { calls += "hidden"; });
    EXPECT_EQ(VisibleMessage(), "Hello");
    EXPECT_EQ(calls, "shown ");

    // With the half second inside VisibleMessage this makes two seconds since the call, enough for
    // the one second of showing and the fades around it. Showing the message without a new text
    // must then find nothing left to show.
    StepSeconds(1.5);
    AllyOnboardingManager::Message()->ShowWithoutTextModification();
    EXPECT_EQ(VisibleMessage(), "");
    EXPECT_EQ(calls, "shown hidden");
}

using AllyTutorial = Testing::EngineFixture;

TEST_F(AllyTutorial, SavesEachStageAtOnce) {
    EXPECT_FALSE(AllyOnboardingManager::IsComplete(Ally_Equip));
    // Complete has to write the file itself: the text is compared right after it, and the kill
    // below leaves no later chance to save. Id and flag are both written as strings.
    AllyOnboardingManager::Complete(Ally_Equip);
    EXPECT_EQ(FileSaveUtil::Load("AllyOnboarding"), R"({"dict":[{"id":"17","is_cmpt":"true"}]})");

    KillAndRestart();
    EXPECT_TRUE(AllyOnboardingManager::IsComplete(Ally_Equip));
    // The file holds id 17 alone, yet an entry for 19 must exist after loading, so stages absent
    // from the save are filled in as not complete.
    ASSERT_NE(AllyOnboardingManager::GetData(19), nullptr);
    EXPECT_FALSE(AllyOnboardingManager::IsComplete(Ally_End));
}

// The loader accepts ids and flags as strings or as plain JSON values, and "True" with a capital
// too. The second entry for 17 says false and is ignored, and reading goes on to 18 instead of
// stopping at the repeat.
TEST_F(AllyTutorial, KeepsTheFirstOfARepeatedIdAndReadsOn) {
    FileSaveUtil::Save("AllyOnboarding",
                       R"({"dict":[{"id":17,"is_cmpt":"True"},{"id":17,"is_cmpt":false},{"id":18,"is_cmpt":true}]})");
    EXPECT_TRUE(AllyOnboardingManager::IsComplete(Ally_Equip));
    EXPECT_TRUE(AllyOnboardingManager::IsComplete(Ally_LevelUp));

    // The expected error is announced before the restart that leads to reading the broken list. An
    // unreadable file then counts as no progress at all.
    ExpectError("dict");
    FileSaveUtil::Save("AllyOnboarding", "[1, 2");
    Restart();
    EXPECT_FALSE(AllyOnboardingManager::IsComplete(Ally_Equip));
}

// Fixture for everything drawn over the screen. Its buttons write a letter to `clicks` when their
// own handlers run, which shows whether a tap got through the overlay to the button beneath.
class TutorialOverlay : public Testing::EngineFixture {
protected:
    // Corner and Wide serve as tap targets and get handlers. Foot and Edge lie near the bottom and
    // the right of the screen, where the hand has little room, and are looked up by name in the
    // test that needs them.
    TutorialOverlay() {
        const SceneObject& screen = Spawn(R"(
            components: {Canvas: {order: 7}}
            children:
              - {name: Corner, rect: {anchor: bottomLeft, size: 100}, components: {Button: {}}}
              - {name: Wide, rect: {anchor: top, pos: [0, -400], size: [600, 300]}, components: {Button: {}}}
              - {name: Foot, rect: {anchor: bottom, pos: [0, 110], size: [600, 170]}, components: {Button: {}}}
              - {name: Edge, rect: {anchor: right, pos: [-80, 0], size: 140}, components: {Button: {}}})");
        corner = screen.Find("Corner")->GetComponent<Button>();
        wide = screen.Find("Wide")->GetComponent<Button>();
        corner->OnClick.Add(this, [this] { clicks += 'c'; });
        wide->OnClick.Add(this, [this] { clicks += 'w'; });
        OnboardingManager::Init();
        blind = OnboardingManager::Blind();
        Step();
    }

    void Tap(const Button* button) {
        finger.Tap(UITarget(button).Center());
        // The tap is handled as frames pass, so its effect can be checked once this returns.
        Step(2);
    }
    RectTransform& Part(std::string_view name) const { return blind->GetObject().Find(name)->GetRectTransform(); }
    static Rect OnScreen(const RectTransform& rect) {
        // Two opposite corners describe the whole rectangle only while it is not turned; for the
        // glove GloveBox has to look at all four.
        const auto corners = rect.WorldCorners();
        return Rect::FromCorners(Vector2(corners[0]), Vector2(corners[2]));
    }
    /// The upright box round the glove's corners, as it is turned and as it taps.
    static Rect GloveBox() {
        const auto corners = UITarget("GuideHands/Hand/Glove").GetObject().GetRectTransform().WorldCorners();
        // The limits start inverted so that the first corner replaces both. The upper one starts
        // from lowest(), because min() of a float is the smallest positive value and would hide
        // negative coordinates.
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vector3 corner : corners) {
            low = glm::min(low, Vector2(corner));
            high = glm::max(high, Vector2(corner));
        }
        return Rect::FromCorners(low, high);
    }
    static bool IsOnScreen(const Rect& box) {
        const Vector2 size(Screen::Size());
        return box.x >= 0 && box.y >= 0 && box.Max().x <= size.x && box.Max().y <= size.y;
    }
    /// Whether the hand's fingertip touches the button from outside, at its edge, leaving what it says clear.
    static bool PointsAtItsEdge(const Button* button) {
        constexpr float REACH = 12;
        const Vector2 tip = UITarget("GuideHands/Hand").Center();
        const Rect rect = OnScreen(button->GetRectTransform());
        // Clamping the tip into the rectangle gives the closest point on it. For a button spanning
        // 0 to 100 by 0 to 50, a tip at (108, 20) clamps to (100, 20), 8 away, and passes; (112,
        // 20) is 12 away and fails, and (50, 20) fails for lying inside.
        const Vector2 nearest = glm::clamp(tip, rect.Min(), rect.Max());
        return !rect.Contains(tip) && glm::distance(tip, nearest) < REACH;
    }
    /// Through a second of taps, the glove stays on the screen and off each of these parts of `root`.
    void ExpectTheGloveOff(const SceneObject& root, std::initializer_list<const char*> parts) {
        // Twelve samples, five frames apart, catch the glove in different phases of its tapping
        // motion, where a single look could miss the moment it swings over something.
        for (int frame = 0; frame < 60; frame += 5) {
            const Rect glove = GloveBox();
            for (const char* part : parts) {
                EXPECT_FALSE(OnScreen(root.Find(part)->GetRectTransform()).Overlaps(glove))
                    << "the glove lies on " << part << " at frame " << frame;
            }
            EXPECT_TRUE(IsOnScreen(glove)) << "at frame " << frame;
            Step(5);
        }
    }
    Button* corner;
    Button* wide;
    Ref<OnboardingBlind> blind;
    std::string clicks;
};

TEST_F(TutorialOverlay, OnlyATapInTheSettledHoleCounts) {
    const OnboardingInfo info(*wide);
    // The info is captured by value, so the action does not depend on the local. Raising its
    // OnClick is what reaches the button's handler and writes the "w".
    blind->Appear(info.RTF, [info] { info.OnClick.Raise(); });
    Step(5);
    // Five frames in, the hole is still closing on the button, so even a tap at the right place
    // must not count.
    Tap(wide);
    StepSeconds(0.5);
    Tap(corner);
    EXPECT_EQ(clicks, "");
    EXPECT_LT(glm::distance(UITarget(Part("RTF_Target")).Center(), UITarget(wide).Center()), 0.1f);

    Tap(wide);
    // The first tap has already started the dim's departure, so a quick second one must neither
    // run the action again nor fall through to the button.
    Tap(wide);
    EXPECT_EQ(clicks, "w");

    StepSeconds(0.5);
    Tap(corner);
    EXPECT_EQ(clicks, "wc");
}

TEST_F(TutorialOverlay, ATapOnTheDimMakesTheRingBeatAndDoesNothingElse) {
    const OnboardingInfo info(*wide);
    blind->Appear(info.RTF, [info] { info.OnClick.Raise(); });
    StepSeconds(0.5);
    ASSERT_EQ(blind->Scale_Target(), OnboardingBlind::DIRECT_END_SCALE);

    // Uses the bare finger instead of Tap, which would step two frames first and leave the start
    // of the beat out of the loop.
    finger.Tap(UITarget(corner).Center());
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        largest = std::max(largest, blind->Scale_Target());
        Step();
    }
    EXPECT_GT(largest, 1.1f) << "the player is shown where to tap";
    EXPECT_EQ(blind->Scale_Target(), OnboardingBlind::DIRECT_END_SCALE);
    EXPECT_EQ(clicks, "");

    // A tap in the hole while the ring beats still counts, and the ring closes from where it stood.
    finger.Tap(UITarget(corner).Center());
    Step(5);
    Tap(wide);
    EXPECT_EQ(clicks, "w");
    StepSeconds(1);
    EXPECT_EQ(blind->Alpha(), 0);
}

TEST_F(TutorialOverlay, AClickActionMayPointAtSomethingElse) {
    blind->Appear(&wide->GetRectTransform(), [&] {
        // The old pointing is ended and a new one begun from within its own click action. The
        // closing that the click sets off must not take the new dim with it, hence the alpha of 1
        // a full second later.
        blind->CancelAppear();
        blind->Appear(&corner->GetRectTransform(), [&] { clicks += "second"; });
    });
    StepSeconds(0.5);
    Tap(wide);
    StepSeconds(1);
    EXPECT_EQ(blind->Alpha(), 1);
    // Corner measures 100, but the hole does not shrink below 200. Around a button in the screen's
    // corner such a hole reaches past the left edge, so RTF_Left is expected at width 0 and not at
    // a negative one.
    EXPECT_EQ(Part("RTF_Target").Size(), Vector2(200));
    EXPECT_EQ(Part("RTF_Left").Size().x, 0);

    Tap(corner);
    EXPECT_EQ(clicks, "second");
}

TEST_F(TutorialOverlay, TheHoleAndTheHandFollowATargetThatMovesAndATapThereStillCounts) {
    blind->Appear(&wide->GetRectTransform(), [&] { clicks += "hole"; });
    OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Normal, wide->GetRectTransform());
    StepSeconds(1);
    const Vector2Int size = Screen::Size();
    // The second size is a tall 21:9 screen of the same width, for example 2520 high when 1080
    // wide. The multiplication comes first because 21 / 9 alone is 2 in integers.
    for (const Vector2Int screen : {size, Vector2Int(size.x, size.x * 21 / 9)}) {
        Screen::SetSize(screen);
        // As a button that slides in, after the pointing began.
        wide->GetRectTransform().SetAnchoredPosition(wide->GetRectTransform().AnchoredPosition() - Vector2(0, 300));
        Step(2);
        EXPECT_LT(glm::distance(UITarget(Part("RTF_Target")).Center(), UITarget(wide).Center()), 0.5f)
            << screen.x << "x" << screen.y;
        EXPECT_TRUE(PointsAtItsEdge(wide)) << screen.x << "x" << screen.y;
    }
    Tap(wide);
    // There is no "w" here: the overlay takes the tap and runs the given action, and the button
    // beneath does not get the tap as well.
    EXPECT_EQ(clicks, "hole");
    // The checks above are expectations rather than assertions, so a failed one still lets the
    // test come here and give the screen its size back.
    Screen::SetSize(size);
}

TEST_F(TutorialOverlay, TheWholeGloveStaysOnTheScreenAndOffItsTargetAsItTaps) {
    // The glove is turned: what must fit is the upright box round its corners, through the whole tap.
    const SceneObject& screen = *wide->GetObject().Parent();
    for (const char* name : {"Wide", "Foot", "Edge"}) {
        const Button* target = screen.Find(name)->GetComponent<Button>();
        // The hand is aimed at the next button without being hidden first, so it also has to leave
        // its old target properly.
        OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Normal, target->GetRectTransform());
        StepSeconds(0.5);
        EXPECT_TRUE(PointsAtItsEdge(target)) << name;
        const Rect button = OnScreen(target->GetRectTransform());
        for (int frame = 0; frame < 60; frame += 3) {
            const Rect glove = GloveBox();
            EXPECT_TRUE(IsOnScreen(glove)) << name << ": the glove spans " << glove.x << "," << glove.y << " to "
                                           << glove.Max().x << "," << glove.Max().y;
            // Only the box's centre is held against the button, since the upright box round a
            // turned glove includes empty corners that may reach over the edge it points at.
            EXPECT_FALSE(button.Contains(glove.Center())) << name << ": the glove lies on its target";
            Step(3);
        }
    }
}

TEST_F(TutorialOverlay, TheGloveLeavesTheTextsBesideItsTargetToBeRead) {
    // A row of a list: what the price button buys is written just left of it, and the button is near the right edge.
    const SceneObject& row = Spawn(R"(
        components: {Canvas: {order: 8}}
        children:
          - {name: Buy, rect: {anchor: right, pos: [-150, 0], size: [240, 110]}, components: {Button: {}}}
          - {name: Blurb, rect: {anchor: right, pos: [-560, -20], size: [520, 60]},
             components: {Text: {text: Carry more meat home, size: 48}}})");
    const Button* buy = row.Find("Buy")->GetComponent<Button>();
    OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Normal, buy->GetRectTransform());
    StepSeconds(0.5);
    EXPECT_TRUE(PointsAtItsEdge(buy));
    ExpectTheGloveOff(row, {"Blurb"});
    Testing::Screenshot("glove_beside_a_row");
}

TEST_F(TutorialOverlay, TheGloveLiesOnNoOtherButtonOfAList) {
    // The rows of a list of upgrades: each buy button stands near the right edge, over the next row's, and what it
    // buys is written to its left. A glove on the row above's button would seem to point at that one.
    const SceneObject& list = Spawn(R"(
        components: {Canvas: {order: 8}}
        children:
          - {name: Above, rect: {anchor: right, pos: [-226, 228], size: [238, 116]}, components: {Button: {}}}
          - {name: Buy, rect: {anchor: right, pos: [-226, 0], size: [238, 116]}, components: {Button: {}}}
          - {name: Below, rect: {anchor: right, pos: [-226, -228], size: [238, 116]}, components: {Button: {}}}
          - {name: Blurb, rect: {anchor: right, pos: [-628, -20], size: [256, 50]},
             components: {Text: {text: Carry more meat., size: 30}}})");
    const Button* buy = list.Find("Buy")->GetComponent<Button>();
    OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Normal, buy->GetRectTransform());
    StepSeconds(0.5);
    EXPECT_TRUE(PointsAtItsEdge(buy));
    // The rows are 228 apart and 116 high, which leaves 112 between one button and the next for
    // the glove to avoid. All samples of the tap must keep clear of both neighbours and of the
    // text.
    ExpectTheGloveOff(list, {"Above", "Below", "Blurb"});
    Testing::Screenshot("glove_in_a_list");
}

TEST_F(TutorialOverlay, TheGloveMovesOffATextThatComesUpGrowsOrSlidesUnderItAfterIt) {
    // A slot beside the card pointed at opens as the hand comes, and only then shows its caption where the glove lies;
    // or its caption is there but empty, and then is written; or it stands aside, and slides in. The hand keeps what it
    // gathered around the target while nothing changes there, so each change must be seen.
    const struct {
        const char* name;
        const char* caption;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // caption of the sheet spawned for its own case.
        void (*change)(SceneObject& caption);
    } cases[] = {
        {"comes up", R"({name: Caption, active: false, rect: {pos: [-165, -60], size: [130, 100]},
                         components: {Text: {text: Empty, size: 48}}})",
         [](SceneObject& caption) { caption.SetActive(true); }},
        {"is written", R"({name: Caption, rect: {pos: [-165, -60], size: [130, 100]},
                           components: {Text: {text: "", size: 48}}})",
         [](SceneObject& caption) { caption.GetComponent<Label>()->SetText("Empty"); }},
        {"slides in", R"({name: Caption, rect: {pos: [-165, 400], size: [130, 100]},
                          components: {Text: {text: Empty, size: 48}}})",
         [](SceneObject& caption) { caption.GetRectTransform().SetAnchoredPosition({-165, -60}); }},
    };
    for (const auto& [name, yaml, change] : cases) {
        SCOPED_TRACE(name);
        // Doubled braces come out of fmt as single ones for the YAML, and the lone pair at the end
        // takes the case's caption as the second child.
        SceneObject& sheet = Spawn(fmt::format(R"(
            components: {{Canvas: {{order: 8}}}}
            children:
              - {{name: Card, rect: {{pos: [0, 0], size: [200, 240]}}, components: {{Button: {{}}}}}}
              - {})",
                                               yaml));
        const Button* card = sheet.Find("Card")->GetComponent<Button>();
        OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Normal, card->GetRectTransform());
        StepSeconds(0.5);
        SceneObject& caption = *sheet.Find("Caption");
        // The caption's future place is worked out from the card, because in two of the cases it
        // is not there yet. In layout units it spans -230 to -100 across and -110 to -10 up from
        // the card's centre, right against the card's left side; LayoutScale turns that into
        // screen pixels.
        const Vector2 at = UITarget(card).Center() + Vector2(-165, -60) * Screen::LayoutScale();
        const Vector2 half = Vector2(65, 50) * Screen::LayoutScale();
        const Rect comesTo = Rect::FromCorners(at - half, at + half);
        // If the glove did not already lie where the caption comes, it would have no reason to
        // move and the case would prove nothing.
        ASSERT_TRUE(comesTo.Overlaps(GloveBox())) << "the glove lies where the caption comes";
        change(caption);
        Step(2);
        ExpectTheGloveOff(sheet, {"Caption"});
        EXPECT_TRUE(PointsAtItsEdge(card));
        Testing::Screenshot(fmt::format("glove_off_a_caption_that_{}", name));
        // The hand lets go before its target is destroyed, and one more frame passes so that the
        // next case starts without the old sheet.
        OnboardingManager::GuideHands()->HideHand();
        Destroy(&sheet);
        Step();
    }
}

TEST_F(TutorialOverlay, TheDimNeverOutstaysItsPointing) {
    // Without a click action there is nothing the player must do, so a tap outside the hole sends
    // the dim away, unlike in the tests that pass an action.
    blind->Appear(&wide->GetRectTransform());
    StepSeconds(0.5);
    Tap(corner);
    StepSeconds(0.5);
    EXPECT_EQ(blind->Alpha(), 0);

    blind->Appear(&wide->GetRectTransform(), [] {});
    StepSeconds(0.5);
    // Appearing at nothing ends the pointing at once: the tap follows with no wait and must reach
    // Corner. The single "c" also shows that the first tap, above, was swallowed by the dim.
    blind->Appear(nullptr);
    Tap(corner);
    EXPECT_EQ(clicks, "c");
}

TEST_F(TutorialOverlay, TheHighlightIsARingAroundTheElementNotABoxBehindIt) {
    // A round button smaller than the least hole, on a white screen: the hole's margin must be as dim as the rest.
    Button& round = Spawn<Button>(R"(
        components: {Canvas: {order: 7}}
        children:
          - {name: Ground, rect: fill, components: {Image: {color: "#ffffff"}}}
          - {name: Round, rect: {size: 120}, components: {Button: {}}})");
    // Taken before the dim appears, as the reference against which each later pixel is compared.
    const Bitmap bare = Testing::Screenshot();
    blind->Appear(&round.GetRectTransform());
    StepSeconds(1);
    const Bitmap lit = Testing::Screenshot("highlight_round");

    const Rect hole = OnScreen(Part("RTF_Target"));
    ASSERT_GT(hole.width, 0);
    // How much a pixel lost in red and green together, from 0 for unchanged to 510 for white
    // turned black.
    const auto darkening = [&](Vector2 pixel) {
        const auto x = static_cast<int>(pixel.x), y = static_cast<int>(pixel.y);
        return static_cast<int>(bare.At(x, y).r) - static_cast<int>(lit.At(x, y).r) +
               static_cast<int>(bare.At(x, y).g) - static_cast<int>(lit.At(x, y).g);
    };
    const Vector2 centre = hole.Center();
    const int outside = darkening(hole.Min() - Vector2(20));
    ASSERT_GT(outside, 100) << "the screen around the hole is dimmed";
    EXPECT_EQ(darkening(centre), 0) << "the element itself is not";
    // The button is 120 wide in a hole of at least 200, so these points, 4 pixels inside the
    // hole's corners, lie clear of it. They have to be as dark as the screen outside, give or take
    // 6, or the hole would show as a bright box.
    for (const Vector2 corner : {hole.Min() + Vector2(4), hole.Max() - Vector2(4),
                                 Vector2(hole.x + 4, hole.Max().y - 4), Vector2(hole.Max().x - 4, hole.y + 4)}) {
        EXPECT_NEAR(darkening(corner), outside, 6) << "the hole's corner at " << corner.x << ", " << corner.y;
    }
    // The ring stands just outside the element's round edge, and not on it.
    const float radius = OnScreen(round.GetRectTransform()).width / 2;
    EXPECT_EQ(darkening(centre + Vector2(radius - 3, 0)), 0);
    EXPECT_NE(darkening(centre + Vector2(radius + 8, 0)), 0);
}

TEST_F(TutorialOverlay, TheBlockerStopsTapsAndTheHandDoesNot) {
    OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Normal, wide->GetRectTransform());
    StepSeconds(0.5);
    EXPECT_TRUE(PointsAtItsEdge(wide));
    // The hand is drawn right beside the button but must let taps through. The second tap, with
    // the blocker on, adds nothing, so a single "w" proves both.
    Tap(wide);
    OnboardingManager::RayBlocker()->SetBlock(true);
    Tap(wide);
    EXPECT_EQ(clicks, "w");

    // No hand belongs to Unknown, so asking for it has to be reported as an error; the expectation
    // must stand before the call that raises it.
    ExpectError("Unknown에 대응되는");
    OnboardingManager::GuideHands()->ShowHand(EGuideHandType::Unknown, Math::ZERO);
}

TEST_F(TutorialOverlay, TheArrowFloatsAheadAndHoversOverANearTarget) {
    Transform& player = CreateObject("Player")->GetTransform();
    Transform& target = CreateObject("Target")->GetTransform();
    target.SetPosition({40, 0, 0});
    OnboardingArrow& arrow = *OnboardingManager::Arrow();
    const Transform& pose = arrow.GetTransform();
    EXPECT_FALSE(arrow.IsShown());
    arrow.ChangeScaleAndFromDistanceByLevel(1);
    arrow.ChangeTrackFrom(&player);
    arrow.SetFixedTrackY(3, true);
    arrow.SetActiveFixedLookX(true);
    arrow.SetActiveFixedLookZ(true);
    arrow.ChangeLookTo(&target, 5, 6);

    StepSeconds(2);
    const float scale = pose.Find("Model")->LocalScale().x;
    // The player stands at the origin, so the arrow's place is its lead alone: 3 times the model's
    // scale towards the target, at the fixed height of 3.
    EXPECT_LT(glm::distance(pose.Position(), Vector3(3 * scale, 3, 0)), 0.01f);
    EXPECT_LT(Math::Angle(pose.Forward(), Math::RIGHT), 0.5f);

    arrow.ChangeScaleAndFromDistanceByLevel(99);
    EXPECT_GT(pose.Find("Model")->LocalScale().x, scale);
    player.SetPosition({33, 0, 0});
    StepSeconds(2);
    // At 33 the player is still 7 from the target, more than the 5 given, so closeness is not
    // simply that distance against 5. The arrow leaves the player, stands over the target at the
    // given height of 6, and points straight down.
    EXPECT_EQ(pose.Position(), Vector3(40, 6, 0));
    EXPECT_LT(Math::Angle(pose.Forward(), -Math::UP), 0.5f);

    // With no distance set it never hovers, not even with the dinosaur on the target.
    arrow.ChangeLookTo(&target);
    player.SetPosition(target.Position());
    StepSeconds(2);
    // With the player on the target there is no direction to lead in, so the arrow stays at the
    // player's place, and its height goes back from 6 to the fixed 3.
    EXPECT_LT(glm::distance(pose.Position(), Vector3(40, 3, 0)), 0.01f);
}

}  // namespace
}  // namespace Tarnwick
