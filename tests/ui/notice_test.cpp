/*
 * Shows toasts, fades and popups, then checks their alpha after set times and which callbacks ran.
 * Callbacks made by Note write their names into one list, so its contents tell both the order of
 * the notices that finished and which were dropped or refused. Times matter: most checks fall just
 * before or after a notice should change.
 */
#include "engine/platform/browser.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"
#include "ui/popups/fade_in_out_view.h"
#include "ui/popups/fail_view.h"
#include "ui/popups/option_popup_view.h"
#include "ui/toast/ingame_toast_message.h"
#include "ui/toast/ingame_toast_message_view.h"
#include "ui/toast/interval_toast_message.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

float AlphaOf(const Component& view) {
    return view.GetObject().GetComponentInChildren<CanvasGroup>()->Alpha();
}

class NoticeTest : public Testing::EngineFixture {
protected:
    std::function<void()> Note(std::string name) {
        return [this, name] { done.push_back(name); };
    }
    // Dereferences what it finds, so the view must already be in the scene; the tests here call
    // Show first.
    static IngameToastMessageView& Toast() { return *Scene::FindFirst<IngameToastMessageView>(); }

    std::vector<std::string> done;
};

TEST_F(NoticeTest, AToastReplacesTheOneOnScreen) {
    IngameToastMessage::Show("First", 2, Note("first"));
    StepSeconds(0.4);
    EXPECT_EQ(AlphaOf(Toast()), 1);
    IngameToastMessage::Show("Second", 2, Note("second"));
    EXPECT_EQ(AlphaOf(Toast()), 0);
    // An empty text is ignored: it neither replaces "Second" nor runs its callback. "Second" then
    // ends between 2.4 and 2.6 seconds after it was shown, and the replaced "First" never reports.
    IngameToastMessage::Show("", 2, Note("empty"));
    StepSeconds(2.4);
    EXPECT_EQ(Toast().GetObject().GetComponentInChildren<Label>()->GetText(), "Second");
    EXPECT_TRUE(done.empty());
    StepSeconds(0.2);
    EXPECT_THAT(done, ElementsAre("second"));
    EXPECT_EQ(AlphaOf(Toast()), 0);
}

TEST_F(NoticeTest, AToastSlidesNoFurtherThanItsEndsWhateverItsCurve) {
    IngameToastMessage::Show("First", 2);
    *Toast().FindField<Curve>("_curve") = Overshooting();
    // The first toast only provides a view whose curve can be swapped; this one plays with the new
    // curve.
    IngameToastMessage::Show("Second", 2);
    const RectTransform& slide = *Toast().GetObject().Find("Place/RTF_Align/CVG_Msg")->GetComponent<RectTransform>();
    const auto [lowest, highest] = RangeOfY(slide, 3);
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 120);
}

TEST_F(NoticeTest, AToastStartedFromACallbackCanStillBeHidden) {
    IngameToastMessage::Show("First", 0, [this] { IngameToastMessage::Show("Second", 2, Note("second")); });
    StepSeconds(1);
    ASSERT_EQ(AlphaOf(Toast()), 1);
    IngameToastMessage::HideImmediately();
    // Longer than the two seconds "Second" had, so a callback that outlived the hiding would show
    // up in the list.
    StepSeconds(3);
    EXPECT_EQ(AlphaOf(Toast()), 0);
    EXPECT_TRUE(done.empty());
}

TEST_F(NoticeTest, PacedToastsComeThreeSecondsApart) {
    // The toast at 10 shows; 11 and 12.9 fall within three seconds of it and are dropped, while
    // 13.1 is 3.1 seconds on. The one at 1 is dropped too, and the one at 20 comes with visibility
    // off.
    for (const double time : {1.0, 10.0, 11.0, 12.9, 13.1, 20.0}) {
        ASSERT_TRUE(StepUntil([&] { return Time::Scaled() >= time; }));
        IntervalToastMessage::SetVisibility(time < 20);
        IntervalToastMessage::Show("Cargo Full", Note(fmt::format("{}", time)));
    }
    StepSeconds(3);
    EXPECT_THAT(done, ElementsAre("10", "13.1"));
}

TEST_F(NoticeTest, ANewFadeTakesOverFromWhereTheLastStood) {
    auto& fade = Spawn<FadeInOutView>("{from: UI/Hud/FadeInOutView}");
    fade.FadeOut(true, [&] { fade.FadeIn(false, Note("in")); });
    StepSeconds(0.5);
    EXPECT_NEAR(AlphaOf(fade), 0.5f, 0.06f);
    // Interrupts the fade in halfway, at about 0.5. The new fade goes on from there without a
    // jump, and the callback of the interrupted one is lost.
    fade.FadeOut(false, Note("out"));
    EXPECT_NEAR(AlphaOf(fade), 0.5f, 0.06f);
    StepSeconds(1.1);
    EXPECT_EQ(AlphaOf(fade), 1);
    EXPECT_THAT(done, ElementsAre("out"));
}

TEST_F(NoticeTest, TheFailPanelRefusesRequestsWhileItFadesOrIsShown) {
    auto& view = Spawn<FailView>("{from: UI/Spare/FailView}");
    view.Show(false, Note("first"));
    // Refused, as the first fade is still running. Had it worked, the Show after it would have put
    // "during" in the list.
    view.Hide(true);
    view.Show(true, Note("during"));
    StepSeconds(1.1);
    view.Show(true, Note("shown"));
    view.Hide(true);
    view.Show(true, Note("at once"));
    EXPECT_THAT(done, ElementsAre("first", "at once"));
}

TEST_F(NoticeTest, TheOptionsOpenASetLinkAndCanReopenWhileClosing) {
    auto& popup = Spawn<OptionPopupView>(
        "{from: UI/Hud/OptionPopupView, components: {OptionPopupView: {_instaUrl: 'https://example.org/photos'}}}");
    popup.OnHide.Add(this, Note("hide"));
    popup.Show();
    Step(6);
    popup.Hide(false);
    EXPECT_THAT(done, ElementsAre("hide"));
    Step(6);
    popup.Show();
    StepSeconds(0.5);
    finger.Press("BTN_EnterInsta");
    EXPECT_THAT(Browser::Opened(), ElementsAre("https://example.org/photos"));
}

}  // namespace
}  // namespace Tarnwick
