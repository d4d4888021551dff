/*
 * Runs the presentation that unlocks a side button: a card waits for a tap, an icon flies to the
 * button, and the button is shown and saved as presented. Start boots the app and registers two
 * button types with the manager, whose contexts read and write the fixture's own fields. Tests
 * then pass the pending buttons to Play and step through the timing. Saves or assets that a test
 * replaces must be written before Start.
 */
#include "app/app.h"
#include "data/save/file_save_util.h"
#include "engine/ui/label.h"
#include "session/screen_manager.h"
#include "support/engine_fixture.h"
#include "ui/side_buttons/ingame_button.h"
#include "ui/side_buttons/ingame_button_manager.h"

namespace Tarnwick {
namespace {

using namespace Engine;
namespace FileSaveUtil = Quillane::FileSaveUtil;
using Testing::UITarget;
using enum EIngameButtonType;

class SideButtonTest : public Testing::EngineFixture {
protected:
    void Start() {
        WriteAsset("Scenes/Play.scene.yaml", "children: [{name: Field}]");
        Spawn("components: {App: {}}");
        ASSERT_TRUE(StepUntil(Quillane::App::IsInitialized, 30));
        Step(2);
        button = &Spawn("{rect: {anchor: topRight, pos: [-20, -300], size: 160}}",
                        &Spawn("components: {Canvas: {}}").GetTransform())
                      .GetRectTransform();
        IngameButtonManager::ContextDict contexts;
        for (const auto type : {CombatBuff, MonthlyCard}) {
            // Both types share one flight target. The lambdas look at the fixture when they are
            // called, so a test can change isUnlocked after Init and the pending list follows.
            contexts.try_emplace(
                type, [this] { return isUnlocked; }, [this, type](bool is) { isShown[type] = is; }, button);
        }
        IngameButtonManager::Init(contexts);
    }
    // Buttons that are unlocked but not yet presented; the list stays empty when there are none.
    static IngameButtonManager::PlayList Pending() {
        IngameButtonManager::PlayList list;
        IngameButtonManager::TryGetPlayList(list);
        return list;
    }
    static std::string Description() {
        return UITarget("TMP_Description").GetObject().GetComponent<Label>()->GetText();
    }

    bool isUnlocked = true;
    std::map<EIngameButtonType, bool> isShown;
    RectTransform* button = nullptr;
};

TEST_F(SideButtonTest, AButtonAppearsWhenItsIconHasFlownThereAndOnlyThenIsThatSaved) {
    Start();
    EXPECT_FALSE(isShown.at(CombatBuff));
    IngameButtonManager::Play(Pending());
    EXPECT_EQ(Description(), "<color=yellow>Boosts</color> Unlocked!");
    finger.Tap({270, 200});
    StepSeconds(1);
    finger.Press("BTN_TapToContinue");  // The first tap came too early.
    StepSeconds(1.15);
    // The icon has arrived, but the button stays hidden until the flight is over, a moment later.
    EXPECT_LT(glm::distance(UITarget("Flyer").Center(), UITarget(button).Center()), 0.01f);
    EXPECT_FALSE(isShown.at(CombatBuff));

    StepSeconds(0.4);
    EXPECT_TRUE(isShown.at(CombatBuff));
    EXPECT_THAT(Description(), ::testing::HasSubstr("Gem Pass"));
    EXPECT_TRUE(ScreenManager::IsPlaying());
    // Saved while the second card is still up: "1" is done and "2" is not, so a restart at this
    // point presents only the second again.
    EXPECT_EQ(FileSaveUtil::Load("lb_btn_acs", true, true), R"({"1":{"is_pl_cm":"true"},"2":{"is_pl_cm":"false"}})");

    // Cleared so that the values read below can only come from the second Start.
    isShown.clear();
    Restart();
    Start();
    EXPECT_TRUE(isShown.at(CombatBuff));
    EXPECT_FALSE(isShown.at(MonthlyCard));
    ASSERT_EQ(Pending().size(), 1U);
    EXPECT_EQ(Pending()[0]->ButtonType(), MonthlyCard);
    isUnlocked = false;
    EXPECT_TRUE(Pending().empty());
}

TEST_F(SideButtonTest, AButtonQueuedTwiceIsPresentedOnce) {
    // The first button is already presented, which leaves one pending. The entry "9" belongs to no
    // button registered here and must do no harm.
    FileSaveUtil::Save("lb_btn_acs", R"({"1": {"is_pl_cm": true}, "9": {}})", true, true);
    Start();
    std::function<void()> endOtherPresentation;
    ScreenManager::ReserveDirecting([&](std::function<void()> done) { endOtherPresentation = done; });
    int callbacks = 0;
    // The other presentation holds the screen, so nothing is presented between the two calls and
    // both queue the same button. One tap must then finish everything, with both callbacks run.
    for (int visit = 0; visit < 2; ++visit) IngameButtonManager::Play(Pending(), [&] { ++callbacks; });
    endOtherPresentation();
    StepSeconds(1);
    finger.Press("BTN_TapToContinue");
    StepSeconds(1.6);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(ScreenManager::IsPlaying());
}

TEST_F(SideButtonTest, TheReadyMadeButtonReportsPressesAndHidesUntilPresented) {
    Start();
    auto& readyMade = Spawn<IngameButton>(
        "{name: Ready, rect: {size: 120}, components: {TouchArea: {}, Button: {}, "
        "IngameButton: {_rectTransform: ., _button: ., _iconRoot: .}}}",
        &Spawn("components: {Canvas: {}}").GetTransform());
    IIngameButtonInst* pressed = nullptr;
    readyMade.Init(Pending().front(), [&](IIngameButtonInst* inst) { pressed = inst; });
    finger.Press(&readyMade.GetObject());
    EXPECT_EQ(pressed, Pending().front());

    // The button could be pressed until now; Refresh hides it because its presentation has not
    // been played.
    readyMade.Refresh();
    EXPECT_FALSE(readyMade.GetObject().IsActiveSelf());
}

TEST_F(SideButtonTest, WithoutItsCanvasCombatIsNotFrozen) {
    WriteAsset("IngameButton/IngameButtonsCanvas.yaml", "name: Empty");
    FileSaveUtil::Save("lb_btn_acs", "{broken", true, true);
    ExpectError("유효하지 않은 경로(IngameButton/IngameButtonsCanvas)");
    AllowError("ObjectUtil");
    Start();
    // A save that cannot be parsed counts as nothing presented, so both buttons are pending.
    ASSERT_EQ(Pending().size(), 2U);
    IngameButtonManager::Play(Pending());
    EXPECT_FALSE(ScreenManager::IsPlaying());
}

}  // namespace
}  // namespace Tarnwick
