#include "engine/core/files.h"

#include <thread>

#include "engine/core/preferences.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(Files, AReaderNeverSeesAMixOfTwoWriters) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / std::string(255, 'n');
    const std::string contents[] = {std::string(50'000, 'a'), std::string("b\0b", 3)};
    const auto work = [&](const std::string& content) {
        for (int round = 0; round < 10; ++round) {
            EXPECT_TRUE(Files::Replace(file, content));
            EXPECT_THAT(Files::Read(file), testing::Optional(testing::AnyOfArray(contents)));
        }
    };
    const std::jthread other(work, contents[0]);
    work(contents[1]);
}

TEST(Files, AFailureGivesItsReasonAndLeavesNothingBehind) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path root = folder.Path() / "root";
    ASSERT_TRUE(Files::CreateFolder(root / "taken"));
    std::string reason;
    EXPECT_FALSE(Files::Replace(root / "taken", "x", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(Files::Read(root / "taken"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
}

using PreferencesTest = Testing::EngineFixture;

TEST_F(PreferencesTest, AreDurableAtOnceAndKeepTheirKind) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("version", "12");
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("version"), "12");
    EXPECT_EQ(Preferences::GetInt("version", -1), -1);

    Preferences::DeleteAll();
    KillAndRestart();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(PreferencesTest, ADamagedFileStartsEmpty) {
    Shutdown();
    ASSERT_TRUE(Files::Replace(options.dataDir / "preferences.json", R"({"count": 3,)"));
    Launch();
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_EQ(CountLogLines("is damaged"), 1);
}

}  // namespace
}  // namespace Engine
