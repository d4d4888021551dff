/*
 * Checks that the game survives storage that refuses writes, and that the saves made before stay
 * as they were. One way is a limit on file size, which FullDisk sets for this whole process; the
 * other is a folder made read-only around a run of the real program in its own process. Each test
 * makes its saves while there is still room, and compares the data folder with them once writing
 * is possible again.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/core/files.h"
#include "robustness/program.h"
#include "robustness/rough_fixture.h"
#include "session/economy/currency_manager.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Tarnwick;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it exists, writes of this process fail after their first few bytes, as on a disk that has just filled up.
class FullDisk {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG instead,
    // whose text is the "File too large" that the tests expect.
    FullDisk() : _onExcess(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops. Without privileges a lowered hard limit could not be raised
        // again, and the destructor could not restore it. Of ten bytes written to a new file,
        // three arrive.
        const rlimit tight{.rlim_cur = 3, .rlim_max = _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        Engine::Files::Flush();  // What was saved meanwhile meets the full disk.
        // The limit goes first, so that no write can exceed it once the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _onExcess);
    }

private:
    void (*_onExcess)(int);
    rlimit _limit{};
};

class UnwritableFolderTest : public RoughFixture {
protected:
    /// Runs the real program while that folder is read-only, and gives its exit status and its log.
    std::pair<int, std::string> RunWithReadOnly(const fs::path& folder) {
        constexpr int FRAMES = 1200;
        // Without the write bit no entry of the folder can be created, renamed or removed; the
        // execute bit still lets its files be opened.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        Program program(options, Program::RandomInput(chance, FRAMES, 200), FRAMES);
        // The permissions may return only after the program has ended, or its last saves would
        // succeed.
        const int status = program.Wait();
        fs::permissions(folder, fs::perms::owner_all);
        return {status, program.Log()};
    }
};

TEST_F(UnwritableFolderTest, OnAFullDiskPlayGoesOnAndTheOldSavesStay) {
    const DataFolder saves = MakeSaves(EStage::Middle);
    ExpectError("File too large");
    // The lambda bounds the life of the full disk: Shutdown still saves under the limit, while the
    // comparison below runs without it.
    const testing::AssertionResult canSteer = [this] {
        const FullDisk fullDisk;
        Launch();
        StartSession();
        PlayAtRandom(ShortOrFull(40, 300));
        const testing::AssertionResult result = RegainSteering();
        Shutdown();
        return result;
    }();
    EXPECT_TRUE(canSteer);
    EXPECT_THAT(Differences(saves, ReadDataFolder(options.dataDir)), IsEmpty());
}

TEST_F(UnwritableFolderTest, WhatCouldNotBeSavedIsSavedOnceThereIsRoom) {
    const DataFolder saves = MakeSaves(EStage::Middle);
    const Engine::RuntimeOptions launch = options;
    ExpectError("File too large");
    // A restart on the full disk would lose what is held only in memory, and the two runs could
    // not end alike.
    mayRestart = false;
    const auto play = [&](bool isFull) {
        // Both runs get the same options, seed and files, so that the disk is their only
        // difference.
        options = launch;
        chance = Engine::RandomStream(ChosenSeed());
        StartOn(saves);
        {
            const std::unique_ptr<FullDisk> fullDisk = isFull ? std::make_unique<FullDisk>() : nullptr;
            PlayAtRandom(ShortOrFull(60, 300));
            CurrencyManager::AddCurrencyAmount(ECurrencyType::Gem, 1, true);
        }
        // Read outside the block above, so that quitting finds room for what is still unsaved.
        DataFolder files = QuitAndRead();
        // The stand-ins' records are those of outside services, not the game's.
        std::erase_if(files, [](const auto& entry) { return entry.second.path.parent_path() == "services"; });
        return files;
    };
    const DataFolder expected = play(false);
    EXPECT_THAT(Differences(expected, play(true)), IsEmpty());
}

TEST_F(UnwritableFolderTest, AReadOnlyFolderIsReportedAndLeftAsItWas) {
    const DataFolder saves = MakeSaves(EStage::Early);

    const auto [refusal, reason] = RunWithReadOnly(options.dataDir);
    EXPECT_EQ(refusal, 1);
    EXPECT_THAT(reason, testing::StartsWith("error: cannot write to the data folder"));
    EXPECT_THAT(Differences(saves, ReadDataFolder(options.dataDir)), IsEmpty());

    const auto [status, log] = RunWithReadOnly(options.dataDir / "saves");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(log, testing::AllOf(HasSubstr("Permission denied"), testing::Not(HasSubstr("exception:"))));
    // Only "saves" was read-only, so other files may have changed. A file that is new in there
    // fails too, because at() throws for an unknown name.
    for (const auto& [name, file] : ReadDataFolder(options.dataDir)) {
        if (file.path.parent_path() == "saves") EXPECT_EQ(file.bytes, saves.at(name).bytes) << name;
    }
}

}  // namespace
}  // namespace Testing
