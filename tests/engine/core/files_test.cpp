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

TEST(Files, AReadStopsAtItsLimit) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "file";
    ASSERT_TRUE(Files::Replace(file, "0123456789"));
    std::string reason;
    EXPECT_FALSE(Files::Read(file, &reason, 9));
    EXPECT_EQ(reason, std::make_error_code(std::errc::file_too_large).message());
    EXPECT_EQ(Files::Read(file, nullptr, 10), "0123456789");

    // A sparse file can claim more than the disk, or the memory, could ever hold.
    std::filesystem::resize_file(file, std::uintmax_t{64} << 30);
    EXPECT_FALSE(Files::Read(file));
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

    Shutdown();
    std::filesystem::resize_file(options.dataDir / "preferences.json", std::uintmax_t{64} << 30);
    Launch();
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_EQ(CountLogLines("is damaged, so the preferences start empty: File too large"), 1);
}

}  // namespace
}  // namespace Engine
