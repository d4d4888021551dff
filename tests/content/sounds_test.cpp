/*
 * Checks that the sounds named by the code exist and that the shipped wave files are well formed
 * to the ear. Clips are looked up through the enums and the music table, whereas the quality test
 * lists all .wav resources and decodes their raw samples itself. Music is judged by its loop seam
 * and other sounds by their silent ends.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "progression/allies/views/audio_type.h"
#include "session/audio/audio_name.h"
#include "session/audio/bgm_table_so.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;

using SoundsTest = EngineFixture;

/// The samples of a 16-bit mono sound, from -1 to 1.
std::vector<float> SamplesOf(const std::string& path) {
    const WaveFormat format = Resources::Load<AudioClip>(path)->Format();
    const std::string bytes = Resources::Locate(path, AudioClip::EXTENSIONS)->ReadBytes();
    std::vector<float> samples;
    // The bound drops an odd last byte: a size of 5 gives samples at 0 and 2.
    for (std::size_t at = 0; at + 1 < format.dataSize; at += sizeof(std::int16_t)) {
        std::int16_t sample = 0;
        // Copied bytewise because the data may start at an address that is not aligned for a
        // 16-bit read.
        std::memcpy(&sample, &bytes[format.dataOffset + at], sizeof(sample));
        // Maps -32768 to -1 and 32767 to just under 1.
        samples.push_back(static_cast<float>(sample) / 32768);
    }
    return samples;
}

TEST_F(SoundsTest, EveryEffectAndTuneHasItsClip) {
    for (const auto& [name, sound] : EnumMembers<AudioName>()) {
        // The enumerator's name doubles as the file name, so the two must be renamed together.
        if (sound != AudioName::None) EXPECT_TRUE(Resources::Load<AudioClip>("Sounds/" + std::string(name))) << name;
    }
    for (const auto click : {EAudioType::Click_1, EAudioType::Click_2, EAudioType::Click_3, EAudioType::Click_4}) {
        EXPECT_TRUE(EAudioTypeExtension::GetClip(click));
    }
    const auto table = Resources::Load<BGMTableSO>("BGM/BGMTableSO");
    ASSERT_TRUE(table);
    for (const auto& [name, tune] : EnumMembers<EBGMType>()) {
        if (tune == EBGMType::Unknown) continue;
        const auto* info = table->GetBGMInfo(tune);
        EXPECT_TRUE(info && info->Clip()) << name;
    }
}

TEST_F(SoundsTest, EverySoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    const auto paths = Resources::List("", ".wav");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<float> samples = SamplesOf(path);
        // The seam check below reads the last 101 samples, so a shorter sound must end the test
        // here.
        ASSERT_GT(samples.size(), 100u);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is the larger swing of either sign: extremes of -0.3 and 0.2 give 0.3.
        EXPECT_GT(std::max(-lowest, highest), 0.05f);
        EXPECT_LT(std::max(-lowest, highest), 0.95f);

        if (path.starts_with("BGM/")) {
            // The step over the seam is no steeper than the waves just before it.
            float steepest = 0;
            for (std::size_t i = samples.size() - 100; i < samples.size(); ++i) {
                steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            }
            // The small allowance keeps a tune with a very quiet ending from failing over a tiny
            // step.
            EXPECT_LT(std::abs(samples.front() - samples.back()), steepest + 0.005f);
        } else {
            // An effect starts from and ends in silence, so a first or last sample far from zero
            // would be heard as a click.
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.005f);
        }
    }
}

}  // namespace
}  // namespace Testing
