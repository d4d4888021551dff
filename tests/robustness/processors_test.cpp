// Only a build for another processor has a build for this machine to compare with.
#ifdef TARNWICK_HOST_PROGRAM

#include "robustness/program.h"
#include "robustness/rough_fixture.h"

namespace Testing {
namespace {

using testing::IsEmpty;

class ProcessorsTest : public RoughFixture {
protected:
    /// Plays `input` from `start` and gives the data folder.
    DataFolder Play(const Program::Command& command, const DataFolder& start, const std::string& input) {
        WriteDataFolder(options.dataDir, start);
        Program program(options, input, FRAMES, {}, command);
        EXPECT_EQ(program.Wait(), 0) << program.Log();
        return WithoutDeviceOrSession(ReadDataFolder(options.dataDir));
    }

    /// These describe the device, its processor included, and the session, whose id is new in each installation.
    static DataFolder WithoutDeviceOrSession(DataFolder files) {
        files.erase("device_info.json");
        files.erase("session_data.json");
        return files;
    }

    static constexpr int FRAMES = 1500;
};

TEST_F(ProcessorsTest, TheHostsBuildAndThisOneSaveTheSameFromTheSameSeedClockAndInput) {
    const DataFolder start = WithoutDeviceOrSession(MakeSaves(EStage::Middle));
    const std::string input = Program::RandomInput(chance, FRAMES, 300);

    const DataFolder host = Play({TARNWICK_HOST_PROGRAM}, start, input);
    EXPECT_THAT(Differences(start, host), testing::Not(IsEmpty()));
    EXPECT_THAT(Differences(host, Play(Program::ThisBuild(), start, input)), IsEmpty());
}

}  // namespace
}  // namespace Testing

#endif
