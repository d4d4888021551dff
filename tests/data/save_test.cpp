/*
 * Tests the saved data from the bytes on disk up to the player's profile and the build settings.
 * FileSaveUtil is checked by reading its files directly, by damaging them and by making writes
 * fail. The User tests sit on top of it: they change members, save, then kill and restart the
 * engine to see what comes back. Writes are made later on, so a test that touches the file system
 * behind FileSaveUtil first calls Files::Flush.
 */
#include <sys/resource.h>

#include <csignal>

#include "data/save/file_save_util.h"
#include "data/save/user.h"
#include "data/settings/build_setting.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using namespace Quillane;

using FileSaveUtilTest = Testing::EngineFixture;
using UserTest = Testing::EngineFixture;
using BuildSettingTest = Testing::EngineFixture;

// Does no encoding, so a caller passes the name as it stands on the disk, which by default is the
// base64 form.
std::filesystem::path SaveFile(std::string_view name) {
    return Application::PersistentDataPath() / name;
}

TEST_F(FileSaveUtilTest, NamesAndContentsAreBase64OfUtf16UnlessSwitchedOff) {
    FileSaveUtil::Save("talent", "old");
    // The dinosaur needs a surrogate pair in UTF-16, so the text takes 2 + 4 = 6 bytes, which make
    // eight base64 characters without padding.
    FileSaveUtil::Save("talent", "공🦖");
    EXPECT_EQ(Files::Read(SaveFile("dABhAGwAZQBuAHQA")), "9aw+2Jbd");
    EXPECT_EQ(FileSaveUtil::Load("talent"), "공🦖");

    FileSaveUtil::Save("Hatcher", "{}", false, false);
    EXPECT_EQ(Files::Read(SaveFile("Hatcher")), "{}");
    // A load with the default switches looks for the encoded name, so it misses the file that was
    // saved under its plain one.
    EXPECT_EQ(FileSaveUtil::Load("Hatcher"), "");

    // The explicit length keeps the leading zero byte, at which a C string would end.
    const std::string bytes("\0\xFF", 2);
    FileSaveUtil::SaveBytes("raw", bytes);
    FileSaveUtil::SaveBytes("raw", std::nullopt);
    EXPECT_EQ(FileSaveUtil::LoadBytes("raw"), bytes);
    EXPECT_EQ(FileSaveUtil::LoadBytes("absent"), std::nullopt);
}

TEST_F(FileSaveUtilTest, EmptyOrDamagedInputIsReportedAndReadsAsNoSave) {
    ExpectError("[Quillane.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
    FileSaveUtil::Save("", "text");
    FileSaveUtil::Save("empty", "");
    EXPECT_EQ(CountLogLines("저장할 정보가 비어있습니다."), 1);
    // Empty text is reported but still written, so the bytes come back as an empty string and not
    // as nullopt.
    EXPECT_EQ(FileSaveUtil::LoadBytes("empty"), "");

    ExpectError("[FileSaveUtil - Load] ");
    // The first text has characters outside the base64 alphabet, the second has seven where base64
    // comes in groups of four. SaveBytes stores them as they are, so it is Load that meets the
    // damage.
    for (const char* damaged : {"{not base64}", "dABhAGw"}) {
        FileSaveUtil::SaveBytes("damaged", damaged);
        EXPECT_EQ(FileSaveUtil::Load("damaged"), "");
    }

    // One that claims more than a phone holds, and one merely far larger than any save.
    FileSaveUtil::SaveBytes("swollen", "");
    // The file has to exist before resize_file can stretch it.
    Files::Flush();
    int refusals = 0;
    for (const std::uintmax_t size : {std::uintmax_t{64} << 30, std::uintmax_t{5} << 20}) {
        std::filesystem::resize_file(SaveFile("cwB3AG8AbABsAGUAbgA="), size);
        EXPECT_EQ(FileSaveUtil::Load("swollen"), "");
        EXPECT_EQ(CountLogLines("[FileSaveUtil - Load] swollen: File too large"), ++refusals);
    }
}

TEST_F(FileSaveUtilTest, ANameCannotLeaveTheFolder) {
    ExpectError("not a plain file name");
    const std::filesystem::path outside = Application::PersistentDataPath().parent_path() / "outside";
    ASSERT_TRUE(Files::Replace(outside, "kept"));
    // Joining an absolute path to a folder drops the folder, so that form is tried beside the two
    // with dots. Name encoding is off because base64 has no dots to climb with.
    for (const std::string& name : {std::string("../outside"), outside.string(), std::string("..")}) {
        FileSaveUtil::Save(name, "lost", false, false);
        EXPECT_EQ(FileSaveUtil::Load(name, false, false), "");
    }
    EXPECT_EQ(Files::Read(outside), "kept");
}

TEST_F(FileSaveUtilTest, ASaveThatRunsOutOfRoomLeavesTheOldFileUntilAnotherSucceeds) {
    const std::string wallet(1000, 'w');
    FileSaveUtil::Save("wallet", "old");
    // Puts "old" on the disk before the limit drops; left pending, it would just be superseded by
    // the next save.
    Files::Flush();
    ExpectError("[FileSaveUtil - Save] ");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit goes down to 64 bytes. The hard one stays, since an ordinary process
    // could not raise it again.
    const rlimit tight{64, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error. The wallet's 1000 letters become 2000 bytes of UTF-16 and 2668 of base64, far above
    // 64.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    FileSaveUtil::Save("wallet", wallet);
    FileSaveUtil::Save("ledger", std::string(1000, 'l'));
    // Both writes have to be tried while the limit still holds.
    Files::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(FileSaveUtil::Load("wallet"), "old");
    EXPECT_EQ(FileSaveUtil::Load("ledger"), "");
    // The ledger's new save takes the place of the one that failed, and its success brings the wallet's back.
    FileSaveUtil::Save("ledger", "new");
    Files::Flush();
    EXPECT_EQ(FileSaveUtil::Load("wallet"), wallet);
    EXPECT_EQ(FileSaveUtil::Load("ledger"), "new");
    // Two failures, one for each name; the retry of the wallet and the ledger's new save add none.
    EXPECT_EQ(CountLogLines("[FileSaveUtil - Save] "), 2);
}

TEST_F(UserTest, ANewProfileIsSavedAtOnceWithTypedMembers) {
    WallClock::Set({2031, 3, 1, 0, 5, 9});
    EXPECT_FALSE(User::IsInitialize());
    EXPECT_EQ(User::Stage(), 1);
    // User::Save has not been called yet, so this text comes from the creation of the profile. The
    // checks on its start and end also fix the order of the members.
    const std::string text = FileSaveUtil::Load("UserData");
    EXPECT_THAT(text, ::testing::StartsWith(R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,)"));
    EXPECT_THAT(text, ::testing::HasSubstr(R"("createTime":"3/1/2031 12:05:09 AM")"));
    EXPECT_THAT(text, ::testing::EndsWith(R"("no_ads":false,"roundCoin":0,"isOnOpenAppAds":false})"));

    User::SetNoAds(false);
    User::Save();
    EXPECT_EQ(FileSaveUtil::LoadBytes(User::FILENAME_BIGCOIN), std::nullopt);
}

TEST_F(UserTest, ChangesLastOnlyOnceSaved) {
    int refreshes = 0;
    int heard = -1;
    User::RefreshNoAds() = [&] { ++refreshes; };
    User::OnChangedCoinEvent().Add(this, [&](int coin) { heard = coin; });
    User::SetNoAds(true);
    User::SetNoAds(true);
    // A negative amount is raised to 0. As heard starts at -1, the 0 below also shows that the
    // event was raised, while the repeated SetNoAds refreshes only once.
    User::SetCoin(-5);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(heard, 0);
    User::SetBigCoin(BigInteger::Pow(10, 30));
    User::IncreaseSkinCnt(150, 2);
    User::SetSkinUnlocked(3);
    User::Save();
    // Comes after the save, so the restart loses it and the country is "US" again.
    User::SetCountry("kr");

    KillAndRestart();
    EXPECT_TRUE(User::NoAds());
    EXPECT_EQ(User::BigCoin(), BigInteger::Pow(10, 30));
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_TRUE(User::IsSkinUnlocked(3));
    EXPECT_EQ(User::Country(), "US");
}

TEST_F(UserTest, ADamagedProfileFallsBackMemberByMember) {
    for (const char* text :
         {R"({"stage":7,"co)", "[7]", R"({"stage":"x","country":{},"no_ads":3,"banner_total_cnt":[]})",
          R"({"banner_daily_cnt":[],"banner_daily_time":[1],"skin_find":9})"}) {
        FileSaveUtil::Save("UserData", text);
        // The restart makes User read the text just saved instead of the profile it already holds.
        KillAndRestart();
        EXPECT_EQ(User::Stage(), 1) << text;
        EXPECT_EQ(User::Country(), "US") << text;
        EXPECT_FALSE(User::NoAds()) << text;
        User::IncreaseBannerCount(10);
        // Indices below zero have to be ignored, and index 10 has to count even where the text
        // held the wrong kind of container.
        User::IncreaseBannerCount(-1);
        User::SetSkinFound(-1);
        EXPECT_EQ(User::GetDailyBannerCount(10), 1) << text;
    }
}

TEST_F(UserTest, DailyBannerCountsStartAfreshEachDay) {
    User::IncreaseBannerCount(3);
    User::IncreaseBannerCount(3);
    User::IncreaseBannerCount(11);
    EXPECT_EQ(User::GetDailyBannerCount(3), 2);
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(User::GetDailyBannerCount(3), 0);
    EXPECT_EQ(User::GetBannerCount(3), 2);
    // Index 11 is past the end of the counters, so its increase above was dropped.
    EXPECT_EQ(User::GetBannerCount(11), 0);
}

TEST_F(BuildSettingTest, TheShippedSettingsHoldNoAddressOrSecret) {
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_EQ(BuildSetting::FIREBASE_URL() + BuildSetting::SLACK() + BuildSetting::ADJUST_SECRET(), "");
    EXPECT_NE(BuildSetting::REWARDED_AD_ID(), "");
    EXPECT_NE(BuildSetting::INTERSTITIAL_AD_ID(), "");
}

TEST_F(BuildSettingTest, TheLogSwitchNeverLoadsTheSettings) {
    WriteAsset("Quillane/BuildSetting.settings.yaml",
               "{_isOnDebugLogAtReleaseMode: true, _slack_deploy_all: all, _slack_internal: team}");
    // Still false although the asset says true, because this getter does not load the settings.
    // SLACK() does, and after it the same getter gives true, so the order of these three checks
    // matters.
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(BuildSetting::SLACK(), "team");
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
}

}  // namespace
