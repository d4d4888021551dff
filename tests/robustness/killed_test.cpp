/*
 * Kills the headless program with SIGKILL at random moments, again and again in one data folder,
 * and checks after each kill that the files seen before are still there and that those found are
 * whole. Every second kill first waits for a draft to show up in the saves folder, so that it
 * lands close to a write. What one kill leaves behind is what the next launch starts from. A run
 * to its end before the loop measures how long to wait, and one after it must leave no draft.
 */
#include <csignal>
#include <thread>

#include "robustness/program.h"
#include "robustness/rough_fixture.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool IsDraft(const std::string& name) {
    return name.starts_with(".draft");
}

class KilledTest : public RoughFixture {
protected:
    /// Returns in the middle of one of the next writes.
    void AwaitWrite() {
        // Counts sightings of a draft, not separate writes: two passes may see the same one. Each
        // sighting gets a deadline of its own.
        for (int writes = chance.Range(1, 200); writes > 0; --writes) {
            const auto deadline = Clock::now() + 60s;
            while (!IsWriting()) ASSERT_LT(Clock::now(), deadline) << "The program does not save.";
        }
    }

    bool IsWriting() const {
        return std::ranges::any_of(std::filesystem::directory_iterator(options.dataDir / "saves"),
                                   [](const auto& entry) { return IsDraft(entry.path().filename()); });
    }
};

TEST_F(KilledTest, TheProgramAlwaysRestartsWithEveryFileWhole) {
    constexpr int FRAMES = 600;
    constexpr int PAUSE_EVERY = 30;
    DataFolder before = MakeSaves(EStage::Middle);

    // A run to its end shows over how long a time the kills should be spread on this machine.
    const auto runToEnd = [&] {
        Program program(options, Program::RandomInput(chance, FRAMES, PAUSE_EVERY), FRAMES);
        EXPECT_EQ(program.Wait(), 0);
        EXPECT_THAT(program.Log(), testing::Not(testing::ContainsRegex("(error|exception):")));
    };
    const auto start = Clock::now();
    runToEnd();
    const auto length = Clock::now() - start;

    int cutWrites = 0;
    const int kills = ShortOrFull(8, 100);
    for (int kill = 0; kill < kills; ++kill) {
        // Input for 60,000 frames, a hundred times the measured run, and no frame limit, so that
        // the program is still running when the kill comes.
        Program program(options, Program::RandomInput(chance, 100 * FRAMES, PAUSE_EVERY), std::nullopt);
        std::this_thread::sleep_for(length * chance.Value());
        if (kill % 2 == 1) AwaitWrite();
        // SIGKILL is 9, so this expects 137. Another status means that the program ended by itself
        // before the kill.
        ASSERT_EQ(program.Kill(), 128 + SIGKILL) << program.Log();
        ASSERT_THAT(program.Log(), testing::Not(testing::ContainsRegex("(error|exception):")));

        DataFolder after = ReadDataFolder(options.dataDir);
        // Drafts are taken out before the checks, since a cut write may leave one. The comparison
        // adds 1 at most, however many drafts a kill left.
        cutWrites += std::erase_if(after, [](const auto& entry) { return IsDraft(entry.first); }) > 0;
        for (const auto& [name, file] : before) ASSERT_TRUE(after.contains(name)) << name;
        for (const auto& [name, file] : after) ASSERT_TRUE(file.IsWhole()) << name << " holds " << file.bytes;
        before = after;
    }
    fmt::print("{} of {} kills left a write unfinished.\n", cutWrites, kills);

    runToEnd();
    for (const auto& [name, file] : ReadDataFolder(options.dataDir)) EXPECT_FALSE(IsDraft(name)) << file.path;
    Launch();
    StartSession();
    EXPECT_TRUE(RegainSteering());
}

}  // namespace
}  // namespace Testing
