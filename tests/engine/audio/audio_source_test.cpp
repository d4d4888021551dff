/*
 * Checks how long an AudioSource plays, how loud it is at a distance and which wave files load as
 * clips. No sound has to be heard: the tests step frames of a sixtieth of a second and ask
 * IsPlaying, or compute a gain with GainAt. The frame counts lie just before and just after the
 * expected end, so a wrong clock shows up on either side.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_fixture.h"
#include "support/wave_file.h"

namespace {

using namespace Engine;

class AudioSourceTest : public Testing::EngineFixture {
protected:
    AudioSourceTest() { WriteAsset("Beep.wav", Testing::WaveFile(1.0)); }

    // The fields follow a comma in the YAML mapping; an empty string only leaves a trailing comma,
    // which YAML allows.
    AudioSource& SpawnSource(const std::string& fields) {
        return Spawn<AudioSource>("{name: Speaker, components: {AudioSource: {_clip: Beep, " + fields + "}}}");
    }
};

TEST_F(AudioSourceTest, PlaysForItsDelayAndItsLengthAtItsPitchWhateverTheTimeScale) {
    Time::SetScale(0.1f);
    AudioSource& source = SpawnSource("_playOnAwake: false, _pitch: 2");
    EXPECT_FALSE(source.IsPlaying());

    source.PlayDelayed(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    // The delay of 0.25 seconds and the second of sound at double pitch end after 0.75 seconds,
    // which is frame 45. Scaled time would take ten times as long.
    Step(43);
    EXPECT_TRUE(source.IsPlaying());
    Step(5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopRunsUntilItsObjectIsHiddenOrDestroyed) {
    AudioSource& source = SpawnSource("_loop: true");
    Step(200);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    source.Play();
    // A hidden object cannot be made to play. Showing it again starts the sound, as on awake.
    EXPECT_FALSE(source.IsPlaying());

    source.GetObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    Destroy(&source.GetObject());
    Step(2);
}

TEST_F(AudioSourceTest, HoldsStillInTheBackground) {
    AudioSource& source = SpawnSource("");
    Step(30);
    GetRuntime().SetPaused(true);
    Step(120);
    GetRuntime().SetPaused(false);
    Step(25);
    // 30 + 25 = 55 frames of the clip's 60 have been played; the 120 paused ones do not count.
    EXPECT_TRUE(source.IsPlaying());
    Step(10);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, FadesWithDistanceAsFarAsItIsPositional) {
    AudioSource& source = SpawnSource("_volume: 2, _minDistance: 2, _maxDistance: 10");
    EXPECT_FLOAT_EQ(source.GainAt(8), 2);
    source.SetSpatialBlend(1);
    EXPECT_FLOAT_EQ(source.GainAt(1), 2);
    // By default the gain falls with the inverse of the distance: 2 * 2 / 8 = 0.5. The linear mode
    // below gives 2 * (10 - 6) / (10 - 2) = 1 and reaches zero at the maximum distance.
    EXPECT_FLOAT_EQ(source.GainAt(8), 0.5f);
    source.SetRolloffMode(EAudioRolloff::Linear);
    EXPECT_FLOAT_EQ(source.GainAt(6), 1);
    EXPECT_FLOAT_EQ(source.GainAt(99), 0);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.GainAt(1), 0);
}

TEST_F(AudioSourceTest, ABadFileGivesNoClipAndATruncatedOneAShorterClip) {
    const std::string whole = Testing::WaveFile(1.0);
    std::string noChannels = whole;
    // The low byte of the channel count in a wave header. The cuts at 30 and 38 bytes end inside
    // the format and inside the head of the data chunk.
    noChannels[22] = 0;
    int number = 0;
    for (const std::string& bytes :
         {std::string("no sound at all"), whole.substr(0, 30), whole.substr(0, 38), noChannels}) {
        const std::string name = "Bad" + std::to_string(++number);
        WriteAsset(name + ".wav", bytes);
        ExpectError(name);
        EXPECT_FALSE(Resources::Load<AudioClip>(name)) << name;
    }

    // Sparse, so that it claims gigabytes of samples that it would take to play it.
    std::string swollen = whole;
    // The size of the data chunk, low byte first, now claims nearly 4 GiB. The file is stretched
    // beyond that, so the claim cannot be refused merely for passing the end of the file.
    swollen.replace(40, 4, "\xF0\xFF\xFF\xFF");
    WriteAsset("Swollen.wav", swollen);
    std::filesystem::resize_file(options.assetDirs[0] / "Swollen.wav", std::uintmax_t{5} << 30);
    ExpectError("Swollen.wav: the samples take more than");
    EXPECT_FALSE(Resources::Load<AudioClip>("Swollen"));

    // After the 44 bytes of header, 8000 bytes are half a second; the odd last byte is only part
    // of a sample and is dropped.
    WriteAsset("Half.wav", whole.substr(0, 44 + 8001));
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Half")->Length(), 0.5f);
}

}  // namespace
