#pragma once

#include <thread>

#include "app/app.h"
#include "engine/core/text.h"
#include "services/local/script.h"
#include "support/engine_fixture.h"
#include "support/stand_ins.h"

namespace Quillane {

using Engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using namespace Testing;

/// The real application on two tiny tables and an empty play scene, in a release build that keeps its info lines.
class AppFixture : public EngineFixture {
protected:
    AppFixture() {
        WriteAsset("Scenes/Play.scene.yaml", "children: [{name: Field}]");
        WriteAsset("text/statics/versions.json", R"({"RemoteConfig": 1, "IntervalAdData": 1})");
        WriteAsset("text/statics/RemoteConfig_1.json", R"([{"key": "text", "value": "text"},
            {"key": "IS_ON", "value": "1"}, {"key": "IS_N_SECSHOW", "value": "300;2"},
            {"key": "IS_START_LV", "value": "1"}, {"key": "IS_INTERVAL", "value": "0"},
            {"key": "IS_START_DAY", "value": "0"}, {"key": "INTERVAL_AD_GROUP", "value": "1"}])");
        WriteAsset("text/statics/IntervalAdData_1.json", R"([{"id": "int"},
            {"id": 1, "group": 1, "region": "default", "is_on": true, "required_level": 3, "required_exp_prop": 0.5,
             "time_interval": 20},
            {"id": 2, "group": 1, "region": "kr", "is_on": false, "time_interval": 20}])");
        WriteBuildSetting("");
    }

    void WriteBuildSetting(const std::string& moreLines) {
        WriteAsset("Quillane/BuildSetting.settings.yaml",
                   "_isOnDebugLogAtReleaseMode: true\n_rewardedVideo_ios: rv\n_interstitial_ios: is\n" + moreLines);
    }

    void WakeApp() { Spawn("components: {App: {}}"); }

    /// Runs the whole start-up.
    void StartApp() {
        WakeApp();
        ASSERT_TRUE(StepUntil(App::IsInitialized, 30));
        Step(2);
    }

    /// The seconds of frames that pass until `condition` holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Engine::Time::Real();
        EXPECT_TRUE(StepUntil(condition, 200));
        return Engine::Time::Real() - start;
    }

    /// For what another thread brings about in real time.
    [[nodiscard]] bool StepSlowlyUntil(const std::function<bool()>& condition) {
        const auto check = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        };
        return StepUntil(check, 300);
    }

    static Services::Script& Script() { return Services::Script::Current(); }
    static std::vector<std::string> DesignEvents() { return JournalValues("productAnalytics", "design", "id"); }

    /// Each call's arguments as compact JSON with ' for ", which is easier to write in a test.
    static std::vector<std::string> Calls(std::string_view service, std::string_view call) {
        std::vector<std::string> texts;
        for (const Json& arguments : JournalCalls(service, call)) {
            texts.push_back(Engine::Text::Replace(arguments.ToString(Json::Style::Plain), "\"", "'"));
        }
        return texts;
    }
};

}  // namespace Quillane
