/*
 * Plays a sound through the real mixer and checks that its position reaches the right channel. The
 * mixer records to a wave file, which the test sums up channel by channel after shutdown.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_world.h"
#include "engine/core/files.h"
#include "support/engine_fixture.h"
#include "support/wave_file.h"

namespace {

using namespace Engine;

using SoundCardTest = Testing::EngineFixture;

// The mixer is told to write to a file in place of a card. It reads its settings once per process, so this has to
// stay the only test that opens one.
TEST_F(SoundCardTest, ASoundToTheRightComesOutOnTheRight) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path recording = folder.Path() / "out.wav";
    folder.Write("mixer.conf", "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n[wave]\nfile = " +
                                   recording.string());
    // Has to be set before the restart below, which opens the card and thereby makes the mixer
    // read its settings.
    setenv("ALSOFT_CONF", (folder.Path() / "mixer.conf").c_str(), 1);
    WriteAsset("Beep.wav", Testing::WaveFile(1.0));
    options.isHeadless = false;
    Restart();
    ASSERT_NE(Global<AudioWorld>().Card(), nullptr);

    Spawn(
        "{name: Speaker, position: [1, 0, 0], components: {AudioSource: {_clip: Beep, _loop: true, _spatialBlend: "
        "1}}}");
    Step();
    const auto recorded = [&] { return Files::Read(recording).value_or("").size(); };
    const std::size_t before = recorded();
    ASSERT_TRUE(StepUntil([&] {
        // The mixer writes in real time on its own, so stepping frames without sleeping would not
        // let the recording grow.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return recorded() > before + 30'000;
    }));
    // Closes the card, so that the recording is finished before it is read.
    Shutdown();

    const std::string bytes = *Files::Read(recording);
    std::int64_t left = 0;
    std::int64_t right = 0;
    // Skips the chunk's name and size, four bytes each. A frame is two 16-bit samples, left before
    // right.
    for (std::size_t offset = bytes.find("data") + 8; offset + 4 <= bytes.size(); offset += 4) {
        std::int16_t frame[2];
        std::memcpy(frame, bytes.data() + offset, sizeof(frame));
        left += std::abs(frame[0]);
        right += std::abs(frame[1]);
    }
    // A floor for the loudness, so that faint noise on the right does not pass for the beep.
    EXPECT_GT(right, 1'000'000);
    EXPECT_GT(right, 4 * left);
}

}  // namespace
