/*
 * Tests file access on real folders: atomic replacement, limits on reading, and writes that are
 * left to a writer thread. To make the thread's timing predictable, ClosedGate stops it at a sync
 * while a test queues more work, then lets it go; Files::Flush waits for the rest, and the reports
 * are compared. The fixture tests at the end check that a pause, a quit or a kill loses no write,
 * and that preferences outlive a restart.
 */
#include "engine/core/files.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/preferences.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(Files, AReaderNeverSeesAMixOfTwoWriters) {
    const Testing::TemporaryFolder folder;
    // 255 characters is as long as a name may usually be, so a temporary file cannot be named by
    // adding to it.
    const std::filesystem::path file = folder.Path() / std::string(255, 'n');
    const std::string contents[] = {std::string(50'000, 'a'), std::string("b\0b", 3)};
    const auto work = [&](const std::string& content) {
        for (int round = 0; round < 10; ++round) {
            EXPECT_TRUE(Files::Replace(file, content));
            EXPECT_THAT(Files::Read(file), testing::Optional(testing::AnyOfArray(contents)));
        }
    };
    // Declared after the folder, so it is joined before the folder goes away.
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
    // Only the folder "taken" is left, so the failed write has removed any temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
}

TEST(Files, AReadStopsAtItsLimit) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "file";
    ASSERT_TRUE(Files::Replace(file, "0123456789"));
    std::string reason;
    // The limit is inclusive: ten bytes fail at 9 and pass at 10.
    EXPECT_FALSE(Files::Read(file, &reason, 9));
    EXPECT_EQ(reason, std::make_error_code(std::errc::file_too_large).message());
    EXPECT_EQ(Files::Read(file, nullptr, 10), "0123456789");

    // A sparse file can claim more than the disk, or the memory, could ever hold.
    std::filesystem::resize_file(file, std::uintmax_t{64} << 30);
    EXPECT_FALSE(Files::Read(file));
}

using namespace std::chrono_literals;

/// Holds the writer thread in its first sync until it is opened, so that a test can pile up writes behind it. The
/// test's own syncs pass.
class ClosedGate {
public:
    // The mutex is locked before the hook is set, so the writer cannot slip through. The thread's
    // id also comes first, because Pass compares against it.
    ClosedGate() : _closed(_mutex) {
        _test = std::this_thread::get_id();
        Files::SetSyncHook(&Pass);
    }
    ClosedGate(const ClosedGate&) = delete;
    ClosedGate& operator=(const ClosedGate&) = delete;
    // The order matters: a flush behind a closed gate would wait forever, and the hook may only go
    // once the writer is done with it.
    ~ClosedGate() {
        Open();
        Files::Flush();
        Files::SetSyncHook(nullptr);
    }

    void Open() {
        // Unlocking a second time would throw, and the destructor opens the gate again after a
        // test has done so.
        if (_closed) _closed.unlock();
    }
    static int Syncs() { return _syncs; }

private:
    // Blocks the writer on the mutex that the gate holds, and counts a sync only once it is let
    // through. The test's own syncs return at once, as it would otherwise wait for a lock that it
    // holds itself.
    static void Pass() {
        if (std::this_thread::get_id() == _test) return;
        const std::scoped_lock wait(_mutex);
        ++_syncs;
    }

    // Static, because the hook is a plain function without an object. The count therefore runs on
    // from test to test, and callers compare differences.
    static inline std::atomic<std::thread::id> _test;
    static inline std::mutex _mutex;
    static inline std::atomic<int> _syncs = 0;
    std::unique_lock<std::mutex> _closed;
};

TEST(Files, AWriteLeftForLaterIsSeenAtOnceAndOnlyTheLatestIsMade) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path plug = folder.Path() / "plug";
    const std::filesystem::path file = folder.Path() / "file";
    std::vector<std::string> reports;
    const auto noting = [&](std::string name) {
        return [&reports, name](const std::optional<std::string>& failure) {
            reports.push_back(name + (failure ? " failed" : ""));
        };
    };
    ClosedGate gate;
    const int syncsBefore = ClosedGate::Syncs();
    // Keeps the writer busy at its sync, so that the three writes below pile up and only the last
    // is made.
    Files::ReplaceLater(plug, "plug", noting("plug"));
    for (const char* bytes : {"1", "2", "3"}) Files::ReplaceLater(file, bytes, noting(bytes));

    EXPECT_EQ(Files::Read(file), "3");
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(Files::IsPending(file));
    Files::DeliverReports();
    EXPECT_THAT(reports, testing::IsEmpty());

    gate.Open();
    Files::Flush();
    EXPECT_FALSE(Files::IsPending(file));
    EXPECT_EQ(Files::Read(file), "3");
    // Writes that were overtaken give no report, not even a failure, and cost no sync: two syncs
    // for four calls.
    EXPECT_THAT(reports, testing::ElementsAre("plug", "3"));
    EXPECT_EQ(ClosedGate::Syncs() - syncsBefore, 2);
}

TEST(Files, AWriteMadeAtOnceOrADeletionTakesThePlaceOfOneLeftForLater) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path kept = folder.Path() / "kept";
    const std::filesystem::path deleted = folder.Path() / "deleted";
    int reports = 0;
    const auto count = [&](const std::optional<std::string>&) { ++reports; };
    {
        ClosedGate gate;
        Files::ReplaceLater(folder.Path() / "plug", "plug");
        Files::ReplaceLater(kept, "later", count);
        Files::ReplaceLater(deleted, "later", count);
        // Made on the test's thread, whose syncs pass the closed gate. It cancels the pending
        // write, which would otherwise land later and overwrite "now".
        EXPECT_TRUE(Files::Replace(kept, "now"));
        EXPECT_TRUE(Files::Delete(deleted));
        EXPECT_FALSE(Files::IsPending(kept));
    }
    EXPECT_EQ(Files::Read(kept), "now");
    EXPECT_FALSE(Files::Exists(deleted));
    EXPECT_EQ(reports, 0);
}

TEST(Files, BytesThatTheFileHoldsFromTheLastWriteAreNotWrittenAgain) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "file";
    ClosedGate gate;
    gate.Open();
    const auto syncsOf = [&](std::string_view bytes) {
        const int before = ClosedGate::Syncs();
        // Starts as a failure, so that nullopt below proves that the report has arrived.
        std::optional<std::string> failure = "no report";
        Files::ReplaceLater(file, std::string(bytes),
                            [&](const std::optional<std::string>& result) { failure = result; });
        Files::Flush();
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(Files::Read(file), bytes);
        return ClosedGate::Syncs() - before;
    };
    EXPECT_EQ(syncsOf("same"), 1);
    EXPECT_EQ(syncsOf("same"), 0);
    // Changes the file behind the writer's back. What it remembers of its last write no longer
    // holds, so the same bytes have to be written again.
    std::ofstream(file, std::ios::app) << "!";
    EXPECT_EQ(syncsOf("same"), 1) << "after a change in place";
    ASSERT_TRUE(Files::Replace(file, "other"));
    EXPECT_EQ(syncsOf("same"), 1) << "after a write that did not come through the thread";
}

TEST(Files, AFailedWriteReportsItsReasonAndAReportMayWriteAgain) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path missing = folder.Path() / "missing" / "file";
    const std::filesystem::path fallback = folder.Path() / "fallback";
    std::optional<std::string> reason;
    // A write into a missing folder fails before it syncs, so a write ahead of it holds the writer at its sync until
    // the pending bytes have been read back.
    ClosedGate gate;
    Files::ReplaceLater(folder.Path() / "plug", "plug");
    Files::ReplaceLater(missing, "lost", [&](const std::optional<std::string>& failure) {
        reason = failure;
        // The flush below also has to cover this write, although it is queued only while a report
        // is being delivered.
        Files::ReplaceLater(fallback, "kept");
    });
    EXPECT_EQ(Files::Read(missing), "lost");

    gate.Open();
    Files::Flush();
    EXPECT_THAT(reason, testing::Optional(testing::HasSubstr("No such file")));
    EXPECT_FALSE(Files::Exists(missing));
    EXPECT_FALSE(Files::IsPending(fallback));
    EXPECT_EQ(Files::Read(fallback), "kept");
}

using FilesTest = Testing::EngineFixture;

TEST_F(FilesTest, APauseAQuitAndAKillEachReturnWithEverySaveOnTheDisk) {
    const std::filesystem::path file = options.dataDir / "saved";
    const std::pair<const char*, std::function<void()>> ENDINGS[] = {
        {"pause", [&] { GetRuntime().SetPaused(true); }},
        {"quit", [&] { GetRuntime().Quit(); }},
        {"kill", [&] { KillAndRestart(); }},
    };
    // Makes each sync slow, so that an ending that returned without waiting would leave the file
    // pending. The plus turns the lambda into the plain function pointer that the hook takes.
    Files::SetSyncHook(+[] { std::this_thread::sleep_for(20ms); });
    for (const auto& [name, end] : ENDINGS) {
        SCOPED_TRACE(name);
        // Each round writes its own name, so bytes left from the round before cannot pass for a
        // finished write.
        Files::ReplaceLater(file, name);
        end();
        EXPECT_FALSE(Files::IsPending(file));
        EXPECT_EQ(Files::Read(file), name);
    }
    Files::SetSyncHook(nullptr);
}

using PreferencesTest = Testing::EngineFixture;

TEST_F(PreferencesTest, AreDurableAtOnceAndKeepTheirKind) {
    Preferences::SetInt("count", 3);
    Preferences::SetString("version", "12");
    KillAndRestart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetString("version"), "12");
    // The text "12" is not converted: asking for the wrong kind gives the default.
    EXPECT_EQ(Preferences::GetInt("version", -1), -1);

    Preferences::DeleteAll();
    KillAndRestart();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(PreferencesTest, ADamagedFileStartsEmpty) {
    // The file is read at launch, so it has to be replaced while the engine is down.
    Shutdown();
    ASSERT_TRUE(Files::Replace(options.dataDir / "preferences.json", R"({"count": 3,)"));
    Launch();
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_EQ(CountLogLines("is damaged"), 1);

    // Sound content does not save a file too large to be preferences.
    const std::string padded = R"({"count": 3})" + std::string(Files::MAX_RECORD_BYTES, ' ');
    int tooLarge = 0;
    for (const std::uintmax_t size : {std::uintmax_t{64} << 30, std::uintmax_t{padded.size()}}) {
        Shutdown();
        ASSERT_TRUE(Files::Replace(options.dataDir / "preferences.json", padded));
        std::filesystem::resize_file(options.dataDir / "preferences.json", size);
        Launch();
        EXPECT_EQ(Preferences::GetInt("count", -1), -1) << size;
        EXPECT_EQ(CountLogLines("is damaged, so the preferences start empty: File too large"), ++tooLarge) << size;
    }
}

}  // namespace
}  // namespace Engine
