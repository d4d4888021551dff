/*
 * Checks that the same seed, clock, input and starting files lead to the same saves, by making
 * each run twice and comparing the data folders. The first test starts two processes one after the
 * other, the second plays twice within the test's own process.
 */
#include "engine/core/json.h"
#include "robustness/program.h"
#include "robustness/rough_fixture.h"

namespace Testing {
namespace {

using testing::IsEmpty;

class RepeatabilityTest : public RoughFixture {
protected:
    /// All but the session's id, which is meant to differ between installations.
    DataFolder Saves() const {
        DataFolder files = ReadDataFolder(options.dataDir);
        // `at` throws if the run saved no session, so a missing file cannot pass as an equal one.
        SavedFile& session = files.at("session_data.json");
        session = session.WithText(Engine::Json::Parse(session.Text()).Set("sessionId", "").ToString());
        return files;
    }
};

TEST_F(RepeatabilityTest, TwoProcessesGivenTheSameSeedClockAndInputSaveTheSame) {
    const DataFolder saves = MakeSaves(EStage::Middle);
    const int frames = ShortOrFull(3600, 18'000);
    const std::string input = Program::RandomInput(chance, frames, 600);

    // Once as a new installation with an empty folder, once from the saves of a game under way.
    for (const DataFolder& start : {DataFolder(), saves}) {
        const auto run = [&] {
            WriteDataFolder(options.dataDir, start);
            Program program(options, input, frames);
            EXPECT_EQ(program.Wait(), 0) << program.Log();
            return Saves();
        };
        const DataFolder first = run();
        EXPECT_THAT(Differences(first, run()), IsEmpty());
    }
}

TEST_F(RepeatabilityTest, RandomPlayWithFightsAndRestartsRepeatsItself) {
    const DataFolder saves = MakeSaves(EStage::Late);
    const Engine::RuntimeOptions launch = options;
    const auto run = [&] {
        // Play draws from `chance`, and a relaunch during it changes the date and seed in
        // `options`, so both are put back before each run.
        options = launch;
        chance = Engine::RandomStream(ChosenSeed());
        StartOn(saves);
        PlayAtRandom(ShortOrFull(90, 300));
        Shutdown();
        return Saves();
    };
    const DataFolder first = run();
    // Without a change to the saves, two runs that did nothing would match as well.
    EXPECT_THAT(Differences(saves, first), testing::Not(IsEmpty()));
    EXPECT_THAT(Differences(first, run()), IsEmpty());
}

}  // namespace
}  // namespace Testing
