/*
 * Drives whole app launches on stepped time and checks what the screen, the services and the
 * analytics get to see. A test first scripts service answers or writes assets and build settings,
 * then launches, steps, and reads the scene, the journal or the log. That order matters, because
 * settings have to be in place before the launch that reads them, and the journal is cleared right
 * before a stretch whose calls are to be counted. Tests of the loading screen load scene 0, while
 * the others bring the app up through StartApp or WakeApp.
 */
#include "app/ads/ad_manager.h"
#include "app/app_fixture.h"
#include "app/device/device_info_manager.h"
#include "app/loader.h"
#include "app/shell/startup_steps.h"
#include "app/shell/update_notify_helper.h"
#include "data/records/remote_config.h"
#include "engine/core/preferences.h"
#include "engine/platform/input.h"
#include "engine/render/render_world.h"
#include "engine/ui/label.h"
#include "support/screenshot.h"

namespace Quillane {
namespace {

using Engine::Application;
using Engine::Scene;

class StartupTest : public AppFixture {
protected:
    /// The consent steps sent so far, by their number and name.
    static std::string ConsentSteps() {
        std::string steps;
        // Takes the part after the first colon, drops its first four characters and adds a space,
        // so the expected strings of the consent test end in a space too. An id needs a colon and
        // at least four characters behind it, or the index or substr fails.
        for (const std::string& id : DesignEvents())
            steps += std::string(Engine::Text::Split(id, ':')[1].substr(4)) + " ";
        return steps;
    }

    void LaunchVersion(const std::string& version) {
        // The quotes around the version keep a value such as 1.4 a string. Bare, YAML would read
        // it as a number.
        WriteAsset("Settings/Application.settings.yaml",
                   "{name: T, identifier: a.b, version: '" + version + "', scenes: [Scenes/Boot, Scenes/Play]}");
        // The restart picks up the new settings. Clearing the journal after it leaves only what
        // the coming launch records, so events can be counted per version.
        Restart();
        ClearJournal();
    }

    // The time passes while the runtime is paused, so the app sees one absence of that length when
    // the pause is lifted.
    void StayAway(double seconds) {
        GetRuntime().SetPaused(true);
        GetRuntime().Step(seconds);
        GetRuntime().SetPaused(false);
    }
};

TEST_F(StartupTest, TheLoadingScreenShowsLogoAndGaugeThenHandsOverInAboutThreeSeconds) {
    int completions = 0;
    Loader::OnLoadComplete().Add(&completions, [&] { ++completions; });
    Scene::Load(0);
    StepSeconds(0.6);
    EXPECT_FALSE(Scene::Find("Loader/Bar")->IsActiveSelf());
    Screenshot("boot_logo");

    // This is 2.55 s in. The next scene's Field already exists behind the loader, but its world
    // stays at rest until the loader is gone.
    StepSeconds(1.95);
    EXPECT_NEAR(Scene::Find("Loader/Bar/Gauge")->GetRectTransform().Size().x, 380, 80);
    EXPECT_TRUE(Scene::Find("Field"));
    Screenshot("boot_gauge");
    EXPECT_TRUE(Engine::Global<Engine::RenderWorld>().WorldRested());

    // With 2.55 s spent, less than 0.7 s more puts the whole loading screen under 3.25 s.
    EXPECT_LT(SecondsUntil(Loader::IsDone), 0.7);
    // The completion callback and the removal of the loader are checked one frame after IsDone
    // turns true.
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Scene::Find("Loader"));
    Screenshot();
    EXPECT_FALSE(Engine::Global<Engine::RenderWorld>().WorldRested());
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

TEST_F(StartupTest, WithoutAnInterstitialTheGaugeTakesItsFiveSeconds) {
    Script().Always("Interstitial.load", "no-fill");
    Scene::Load(0);
    // An interstitial that cannot be filled stretches the load from about 3 s to between 6.95 and
    // 7.25 s.
    EXPECT_NEAR(SecondsUntil(Loader::IsDone), 7.1, 0.15);
}

TEST_F(StartupTest, APartnersLogoAppearsBesideTheMakers) {
    WriteBuildSetting("_partnerLogo: Boot/Cloud");
    Scene::Load(0);
    StepSeconds(0.6);
    EXPECT_FALSE(Scene::Find("Loader/MakerOnly")->IsActiveSelf());
    EXPECT_EQ(Scene::Find("Loader/WithPartner/Partner/Mark")->GetRectTransform().Size(), Engine::Vector2(320, 130));
}

TEST_F(StartupTest, ThreeFingersOpenTheAdPanelInADevelopmentBuildOnly) {
    // The development build comes last on purpose: its panel is still open after the loop, and the
    // rest of the test presses its buttons.
    for (const bool isDevelopment : {false, true}) {
        options.isDevelopmentBuild = isDevelopment;
        Restart();
        Scene::Load(0);
        // The touch is queued after the scene load and held for five frames while the loader runs,
        // then released so that it does not linger into the game.
        Engine::Input::QueueThreeFingers(true);
        Step(5);
        Engine::Input::QueueThreeFingers(false);
        ASSERT_TRUE(StepUntil(Loader::IsDone));
        ASSERT_EQ(Scene::Find("AdTestUI") != nullptr, isDevelopment);
    }
    finger.Press("AdTestUI/ShowRewardVideo");
    StepSeconds(4);
    EXPECT_THAT(Scene::Find("AdTestUI")->FindDescendant("Log")->GetComponent<Engine::Label>()->GetText(),
                testing::EndsWith("onComplete : REWARED"));
    Screenshot("ad_test_panel");
    finger.Press("AdTestUI/Close");
    EXPECT_FALSE(Scene::Find("AdTestUI"));
}

TEST_F(StartupTest, AReleaseBuildQuitsUnlessItsVersionEndsInZero) {
    // The columns are the version, whether the app quits, and whether the loader reports a
    // failure. The two checks differ on 1.4.00, which the loader accepts and the app does not,
    // while 1..0 passes both because only the part after the second dot counts.
    const std::tuple<const char*, bool, bool> cases[] = {{"1.4.0", false, false}, {"1..0", false, false},
                                                         {"1.4.00", true, false}, {"1.4.1", true, true},
                                                         {"1.4", true, true},     {"1.4.beta", true, true}};
    for (const auto& [version, quits, loaderComplains] : cases) {
        LaunchVersion(version);
        Scene::Load(0);
        ASSERT_TRUE(StepUntil(Loader::IsDone));
        EXPECT_EQ(Application::RequestedExit().has_value(), quits) << version;
        // The bool turns into a size of 0 or 1, so a quitting launch has to send the event exactly
        // once.
        EXPECT_THAT(AnalyticsEvents("invalid_ver"), SizeIs(quits)) << version;
        EXPECT_THAT(AnalyticsEvents("last_promo_fail"), SizeIs(loaderComplains)) << version;
    }
}

TEST_F(StartupTest, TablesThatDoNotLoadEndTheProgramWithAFailure) {
    WriteAsset("text/statics/versions.json", "not json");
    // Expected errors are announced before the app wakes, since the broken table is reported
    // during start-up.
    ExpectError("Proc Statics. Fail");
    AllowError("versions");
    WakeApp();
    StepSeconds(1);
    EXPECT_EQ(Application::RequestedExit(), 1);
    EXPECT_FALSE(App::IsInitialized());
    EXPECT_THAT(JournalValues("crashLog", "log", "text"), testing::Contains(HasSubstr("Proc Statics. Fail")));
}

TEST_F(StartupTest, ASilentServiceCostsOnlyItsTimeLimit) {
    // Pairs a request that never answers with the seconds it may add to a start that otherwise
    // takes about 0.3 s. Zero means that the start does not wait for that service.
    const std::pair<const char*, double> cases[] = {{"Mediation.start", 0},
                                                    {"Social.init", 0},
                                                    {"LiveOps.init", 5},
                                                    {"LiveOps.update", 5},
                                                    {"AppAnalytics.check", 15}};
    for (const auto& [request, seconds] : cases) {
        Restart();
        Script().Always(request, "silent");
        WakeApp();
        EXPECT_NEAR(SecondsUntil(App::IsInitialized), seconds + 0.3, 0.1) << request;
    }
    // Looks at the last pass only, in which AppAnalytics.check stayed silent for its full 15 s.
    EXPECT_FALSE(App::IsInitedFirebase());
}

TEST_F(StartupTest, ALateRemoteConfigurationIsFilteredAndStillApplied) {
    Script().Always("LiveOps.update", "late");
    // The quotes and white space around the value have to be stripped, leaving 60;1. The text
    // given for IS_ON is not taken over, and a key without a row is dropped, so looking it up
    // gives an empty string.
    Script().SetRemoteValue("IS_N_SECSHOW", " \"60;1\"\n");
    Script().SetRemoteValue("IS_ON", " 한글 ");
    Script().SetRemoteValue("NO_SUCH_ROW", "1");
    int changes = 0;
    App::OnChangedRemoteConfig().Add(&changes, [&] { ++changes; });
    StartApp();
    // The app is up before the late answer arrives, so no change has been announced yet. The
    // callback comes once, within the next 4 s.
    EXPECT_EQ(changes, 0);

    StepSeconds(4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(StringExtension::RemoteConfigToString("IS_N_SECSHOW"), "60;1");
    EXPECT_EQ(StringExtension::RemoteConfigToString("IS_ON"), "1");
    EXPECT_EQ(StringExtension::RemoteConfigToString("NO_SUCH_ROW"), "");
}

TEST_F(StartupTest, ARepeatedRemoteConfigurationIsNoChange) {
    Script().Always("LiveOps.update", "twice");
    // IS_ON reads 1 when no usable value arrives, so 0 makes the first delivery a change. The
    // second brings the same value and has to be logged as no change.
    Script().SetRemoteValue("IS_ON", "0");
    StartApp();
    StepSeconds(9);
    EXPECT_EQ(CountLogLines("UpdateRemoveConfig. isChanged: True"), 1);
    EXPECT_EQ(CountLogLines("UpdateRemoveConfig. isChanged: False"), 1);
}

TEST_F(StartupTest, EveryPathOfTheConsentProcedureEndsAndIsReportedOnTheFirstLaunchOnly) {
    // The three strings build on each other, as the paths share their beginnings: an offline
    // update leaves after the first, and a form is only shown after the second.
    const std::string asked = "0100_call_init 0110_call_update 0111_callback_update ";
    const std::string updated = asked + "0113_done_update 0200_callback_init ";
    const std::string shown = updated + "0300_call_showpopup 0310_callback_shopopup ";
    // The columns are the scripted answers to update, load and show, then the steps that must be
    // reported.
    const std::array<std::string, 4> cases[] = {
        {"", "", "", updated + "0220_canrequestads 0221_notrequired "},
        {"offline", "", "", asked + "0112_update_haserror 0200_callback_init 0210_failed_init "},
        {"required", "", "", shown + "0330_isok 0331_obtained "},
        {"required", "", "refused", shown + "0330_isok 0331_required "},
        {"required", "", "error", shown + "0320_haserror "},
        {"required", "no form", "", shown + "0320_haserror "},
    };
    ExpectError("Failed to get the consent info: offline");
    ExpectError("Failed to load or show consent form");
    for (const auto& [update, load, show, steps] : cases) {
        // Steps are reported on a first launch only, so the data directory is wiped for each case.
        // The app is shut down before that, so that it cannot write its data back afterwards.
        Shutdown();
        std::filesystem::remove_all(options.dataDir);
        Launch();
        Script().Always("Consent.update", update);
        Script().Always("Consent.load", load);
        Script().Always("Consent.show", show);
        StartApp();
        EXPECT_EQ(ConsentSteps(), steps);
    }

    // This restart keeps the data directory, which makes it a later launch: consent is still
    // updated once, but no step is reported.
    Restart();
    ClearJournal();
    StartApp();
    EXPECT_THAT(JournalCalls("consent", "update"), SizeIs(1));
    EXPECT_EQ(ConsentSteps(), "");
}

TEST_F(StartupTest, AnOpenConsentFormHoldsEverythingBack) {
    Script().Always("Consent.update", "required");
    Script().Always("Consent.show", "silent");
    WakeApp();
    // 30 s is twice the longest limit in the silent-service test, so an open form is not given up
    // on as a silent service is.
    StepSeconds(30);
    EXPECT_THAT(JournalCalls("mediation", "start"), IsEmpty());
}

TEST_F(StartupTest, AttributionStartsWithATokenAndNamesTheChannel) {
    WriteBuildSetting("_adjust: t0ken\n_adjust_secret: (1, 2, 3, 4, 5)");
    Script().Always("Attribution.start", "Network/Spring");
    StartApp();
    // Exactly one start may be journalled. It has to say that a secret exists, without the token
    // itself appearing in the entry.
    EXPECT_THAT(
        Calls("attribution", "start"),
        ElementsAre(testing::AllOf(HasSubstr("Production"), HasSubstr("'hasSecret':true"), Not(HasSubstr("t0ken")))));
    // The slash in the attributed name comes out as a space.
    EXPECT_EQ(DeviceInfoManager::UserAcquisitionChannel(), "Network Spring");

    // The fifth number is larger than 32 bits can hold (4294967295), so the parts have to be
    // parsed and stored wider than that.
    EXPECT_EQ(StartupSteps::ParseAppSecret("(1, 2, 3, 4, 5000000000)"), (Services::AppSecret{1, 2, 3, 4, 5000000000}));
    for (const char* text : {"", "1,2,3,4", "1,2,3,4,x", "1,2,3,4,5,"})
        EXPECT_FALSE(StartupSteps::ParseAppSecret(text)) << text;
}

TEST_F(StartupTest, ComingBackCountsAsAnActivationAndAfterLongEnoughBringsAnAd) {
    StartApp();
    AdManager::SetEnablePauseAd(true);
    // The columns are seconds away, activations and ads. The limit for an activation lies between
    // 4 and 60 s, the one for an ad between 60 and 91 s.
    const std::tuple<double, int, int> cases[] = {{4, 0, 0}, {60, 1, 0}, {91, 1, 1}};
    for (const auto& [seconds, activations, ads] : cases) {
        ClearJournal();
        StayAway(seconds);
        EXPECT_THAT(JournalCalls("social", "activateApp"), SizeIs(activations)) << seconds;
        EXPECT_THAT(JournalCalls("mediation", "show"), SizeIs(ads)) << seconds;
    }
}

TEST_F(StartupTest, ASecondAppRemovesItselfAndItsLogHook) {
    StartApp();
    const auto first = App::singleton();
    WakeApp();
    Step(2);
    EXPECT_THAT(Scene::FindAll<App>(), ElementsAre(first.Get()));
    // If the second app had left its log hook behind, this one error would reach the crash log
    // twice.
    ExpectError("once");
    Engine::Log::Error("once");
    EXPECT_THAT(JournalCalls("crashLog", "log"), SizeIs(1));
}

TEST_F(StartupTest, TheLanguageIsKeptAndAnUndefinedOneIsEnglish) {
    // 57 is no defined language, so it reads as English. Setting English afterwards therefore
    // changes nothing and must not raise the changed flag.
    Engine::Preferences::SetInt("qv_l", 57);
    EXPECT_EQ(App::Language(), ESystemLanguage::English);
    App::SetLanguage(ESystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());

    App::SetLanguage(ESystemLanguage::Japanese);
    // Both the language and the changed flag have to survive the restart.
    Restart();
    EXPECT_EQ(App::Language(), ESystemLanguage::Japanese);
    EXPECT_TRUE(App::IsChangedLanguage());
}

TEST_F(StartupTest, AResolutionKeepsTheShapeAndNeverGrows) {
    // The shorter side is brought down to 720 and the other follows: 1080x2400 is scaled by 2/3 to
    // 720x1600. At 600x1000 the short side is already below 720, so the size stays.
    const std::pair<Engine::Vector2Int, Engine::Vector2Int> cases[] = {
        {{1080, 2400}, {720, 1600}}, {{1920, 1080}, {1280, 720}}, {{600, 1000}, {600, 1000}}};
    for (const auto& [native, scaled] : cases) {
        Engine::Screen::SetSize(native);
        App::SetResolution(App::ResolutionType::_720);
        EXPECT_EQ(Engine::Screen::Size(), scaled);
    }
}

// Stands in for the notice's view and keeps the callback, so the test can answer when it likes,
// and more than once.
class NoticeView : public Engine::Component, public IUpdateNotifyPopupView {
public:
    void Show(UpdateNotifyHelper::ResultCallback callback) override { onClose = std::move(callback); }
    void Hide() override {}

    UpdateNotifyHelper::ResultCallback onClose;

    ENGINE_COMPONENT(NoticeView, Engine::Component)
};

// Registration lets Notice.yaml name this component as NoticeView.
ENGINE_REGISTER(NoticeView)

TEST_F(StartupTest, TheUpdateNoticeAnswersOnceAndSaysNotNowWithoutAView) {
    using enum UpdateNotifyHelper::EResult;
    std::vector<UpdateNotifyHelper::EResult> results;
    const auto show = [&] { UpdateNotifyHelper::ShowPopup([&](auto result) { results.push_back(result); }); };
    // Without settings there is no prefab path, so the helper logs this error and answers NotNow
    // by itself.
    ExpectError("프리팹 경로가 없습니다");
    show();

    WriteAsset("Quillane/UpdateNotifySettings.settings.yaml", "viewPrefabPath: Notice");
    WriteAsset("Notice.yaml", "components: {NoticeView: {}}");
    Restart();
    show();
    // The view answers twice, but only the first answer may reach the caller. Together with the
    // NotNow from the call without a view, that makes two results.
    Scene::FindFirst<NoticeView>()->onClose(Update);
    Scene::FindFirst<NoticeView>()->onClose(NotNow);
    EXPECT_THAT(results, ElementsAre(NotNow, Update));
}

}  // namespace
}  // namespace Quillane
