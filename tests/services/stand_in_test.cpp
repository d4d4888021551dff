#include "engine/core/files.h"
#include "services/crash_log.h"
#include "services/live_ops.h"
#include "services/local/journal.h"
#include "services/local/script.h"
#include "support/engine_fixture.h"
#include "support/stand_ins.h"

namespace Services {
namespace {

using StandInTest = Testing::EngineFixture;

TEST_F(StandInTest, TheSettingsFileScriptsOutcomesAndRemoteValues) {
    const std::filesystem::path folder = Journal::FilePath().parent_path();
    Engine::Files::CreateFolder(folder);
    Engine::Files::Replace(folder / "settings.json",
                           R"({"remoteConfig": {"A": 5}, "outcomes": {"list": ["x", "y"], "fixed": "z"}})");

    // A list gives one outcome for each call and then an empty one, while a single text is
    // repeated without end.
    for (const char* outcome : {"x", "y", ""}) {
        EXPECT_EQ(Script::Current().Next("list"), outcome);
        EXPECT_EQ(Script::Current().Next("fixed"), "z");
    }
    EXPECT_EQ(LiveOps::Current().RemoteValue("A", ""), "5");

    // A lone brace is not valid JSON, so the value falls back to the default passed in.
    Engine::Files::Replace(folder / "settings.json", "{");
    Restart();
    EXPECT_EQ(LiveOps::Current().RemoteValue("A", "none"), "none");
    EXPECT_EQ(CountLogLines("settings.json is ignored"), 1);
}

TEST_F(StandInTest, TheJournalStaysBoundedAcrossLaunchesAndKeepsTheNewest) {
    // Eight launches write 8/3 of the limit, so older entries have to go. The digit in front of
    // the filler tells which launch an entry is from.
    const std::string filler(Journal::MAX_BYTES / 3, 'x');
    for (int launch = 0; launch < 8; ++launch) {
        Restart();
        CrashLog::Current().Log(std::to_string(launch) + filler);
        EXPECT_LE(std::filesystem::file_size(Journal::FilePath()), Journal::MAX_BYTES);
    }
    EXPECT_EQ(Testing::JournalValues("crashLog", "log", "text").back().front(), '7');
}

}  // namespace
}  // namespace Services
