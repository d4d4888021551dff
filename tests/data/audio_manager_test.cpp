/*
 * Drives the audio manager with short generated clips and steps the engine's time to see what is
 * playing. The tests cover the pool of effect sources, stopping by key, spatial settings, muting,
 * music and play lists, the listener and the clip cache. Clips last half a second unless a test
 * writes its own, and the waiting times are chosen around that length.
 */
#include "data/audio/audio_manager.h"

#include "support/engine_fixture.h"
#include "support/wave_file.h"

namespace {

using namespace Engine;
using namespace Quillane;

class AudioManagerTest : public Testing::EngineFixture {
protected:
    AudioManagerTest() {
        WriteAsset("A.wav", Testing::WaveFile(0.5));
        WriteAsset("B.wav", Testing::WaveFile(0.5));
    }

    static AudioSource& Music() { return *Scene::Find("AudioManager/BGM")->GetComponent<AudioSource>(); }
    static bool IsMusic(std::string_view path) {
        return Music().IsPlaying() && Music().Clip() == Resources::Load<AudioClip>(path);
    }
};

TEST_F(AudioManagerTest, AFullPoolRefusesASoundAndAnOldHandleLeavesTheNextOneAlone) {
    AudioManager::Init(2);
    // The second call must change nothing: the pool stays at two, so the third sound below is
    // refused.
    AudioManager::Init(9);
    const AudioPlayInfo first = AudioManager::PlaySFX("A");
    // Waits two seconds before it sounds but holds its source from now on.
    const AudioPlayInfo delayed = AudioManager::PlaySFX("A", 1, 1, false, 2);
    EXPECT_FALSE(AudioManager::PlaySFX("A").IsPlaying());
    EXPECT_EQ(CountLogLines("Need more SFX's Source !"), 1);
    EXPECT_EQ(delayed.Source()->GetObject().Name(), "SFX_01");

    // Just past the end of the first clip, so its source is free again, while the delayed sound is
    // still waiting.
    StepSeconds(0.6);
    const AudioPlayInfo next = AudioManager::PlaySFX("A");
    ASSERT_EQ(next.Source(), first.Source());
    // The old handle points to a source that now plays another sound, and stopping through it must
    // not touch that one.
    first.Stop();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_TRUE(delayed.IsPlaying());
}

TEST_F(AudioManagerTest, SoundsStopByKeyOrAllAtOnce) {
    const AudioPlayInfo rain = AudioManager::PlaySFX(AudioKey("weather"), "A", 1, 1, true);
    const AudioPlayInfo hum = AudioManager::PlaySFX("B", 1, 1, true);
    // Both sounds loop, so they outlast their clips by far.
    StepSeconds(2);
    // The sound played without a key must survive a stop with the default key.
    AudioManager::StopAudio_TargetKey(AudioKey());
    AudioManager::StopAudio_TargetKey(AudioKey(std::string("weather")));
    EXPECT_FALSE(rain.IsPlaying());
    EXPECT_TRUE(hum.IsPlaying());
    AudioManager::StopAudio_All();
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(AudioManagerTest, SpatialSettingsAreClampedAndDoNotCarryOver) {
    // With a single source, the second sound has to reuse the first one's and would show any
    // settings left on it.
    AudioManager::Init(1);
    const AudioPlayInfo placed = AudioManager::PlaySFX(
        "A", 1, 1, false, 0, {.WorldPosition{1, 2, 3}, .SpatialBlend = 1, .DopplerLevel = 7, .Spread = 400});
    const AudioSource& source = *placed.Source();
    EXPECT_EQ(source.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(source.DopplerLevel(), 5);
    EXPECT_EQ(source.Spread(), 360);
    placed.Stop();

    AudioManager::PlaySFX("A");
    EXPECT_EQ(source.SpatialBlend(), 0);
    EXPECT_EQ(source.MaxDistance(), 500);
}

TEST_F(AudioManagerTest, MutingSurvivesARestart) {
    AudioManager::SetIsMuteSFX(true);
    KillAndRestart();
    EXPECT_TRUE(AudioManager::PlaySFX("A").Source()->Mute());
    // Effects and music are muted separately, so music must still be heard.
    EXPECT_FALSE(AudioManager::PlayBGM("A").Source()->Mute());
}

TEST_F(AudioManagerTest, MusicRestartsOnlyWhenForcedAndABadPathSilencesIt) {
    AudioManager::PlayBGM("A", 1, 1, false);
    StepSeconds(0.3);
    // Asking for the tune that is already playing gives no handle and just applies the new volume.
    EXPECT_EQ(AudioManager::PlayBGM("A", 0.5f, 1, false).Source(), nullptr);
    EXPECT_EQ(Music().Volume(), 0.5f);
    StepSeconds(0.3);
    // At 0.6 seconds the tune has run out. Had the second call restarted it, it would still be
    // playing here.
    EXPECT_FALSE(AudioManager::IsPlayingBGM());

    AudioManager::PlayBGM("A");
    // The last argument forces a restart, so this time a handle comes back.
    EXPECT_TRUE(AudioManager::PlayBGM("A", 1, 1, true, 0, true).IsPlaying());
    EXPECT_FALSE(AudioManager::PlayBGM("Nowhere").IsPlaying());
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    // The single failed call writes this line twice.
    EXPECT_EQ(CountLogLines("Clip(Nowhere) is null !"), 2);
}

TEST_F(AudioManagerTest, APlayListGoesRoundUntilItIsStoppedOrItsClipsAreCleared) {
    AudioManager::PlayBGM("B");
    AudioManager::PlayBGMList({"Nowhere", ""});
    // A list without one playable clip leaves the current tune alone.
    EXPECT_TRUE(IsMusic("B"));

    EXPECT_TRUE(AudioManager::PlayBGMList({"A", "Nowhere", "B"}).IsPlaying());
    // Stopping the sound does not end the list, which moves on to its next playable clip. B must
    // start within 0.1 seconds, and A then follows as the list goes round.
    AudioManager::StopAudio_All();
    EXPECT_TRUE(StepUntil([] { return IsMusic("B"); }, 0.1));
    EXPECT_TRUE(StepUntil([] { return IsMusic("A"); }, 1));
    AudioManager::StopBGMList();
    // Steps through a whole second, longer than a clip, to show that no further tune starts.
    EXPECT_FALSE(StepUntil(AudioManager::IsPlayingBGM, 1));

    AudioManager::PlayBGMList({"A", "B"});
    AudioManager::ClearAudio_All();
    EXPECT_FALSE(StepUntil(AudioManager::IsPlayingBGM, 1));
}

TEST_F(AudioManagerTest, TheListenerFollowsItsTargetUntilToldOfNone) {
    Transform& target = CreateObject("Target")->GetTransform();
    AudioManager::SetListener_AutoPositioning(&target);
    target.SetPosition({4, 0, 0});
    Step(2);
    AudioManager::SetListener_AutoPositioning(nullptr);
    target.SetPosition({9, 0, 0});
    Step(2);
    // The listener keeps the last place it followed to and ignores the later move to 9.
    EXPECT_EQ(Scene::Find("AudioManager/Listener")->GetTransform().Position(), Vector3(4, 0, 0));
    EXPECT_EQ(CountLogLines("Target is null !"), 1);
}

TEST_F(AudioManagerTest, AFullCacheForgetsTheLeastPlayedOfTheSilentClips) {
    CacheAudio cache(8, 4);  // Raised to 16 and 8.
    auto& source = *CreateObject("Speaker")->AddComponent<AudioSource>();
    std::vector<std::shared_ptr<ClipInfo>> entries;
    for (int i = 0; i < 16; ++i) WriteAsset(std::to_string(i) + ".wav", Testing::WaveFile(0.1));
    for (int i = 0; i < 15; ++i) {
        entries.push_back(cache.GetClipInfo(std::to_string(i), false));
        // Clip i is chained i times, which gives it a priority of i, so the order of forgetting is
        // known.
        for (int play = 0; play < i; ++play) entries.back()->Chain(source);
    }
    source.SetClip(entries[0]->Clip());
    source.Play();
    // Clip 0 is among the least played, but it is playing and must therefore be kept.
    entries[0]->Chain(source);
    EXPECT_FALSE(cache.Cache("Nowhere", false));
    EXPECT_EQ(cache.Count(), 15);

    EXPECT_TRUE(cache.GetClipInfo("15", true)->Clip()->IsDataLoaded());
    // The sixteenth clip fills the cache, which shrinks to eight: 15, the playing 0, and 9 to 14
    // as the most played.
    EXPECT_EQ(cache.Count(), 8);
    // The list above still holds the old entries, so an equal pointer proves that the clip was
    // never dropped.
    EXPECT_EQ(cache.GetClipInfo("0", false), entries[0]);
    EXPECT_EQ(cache.GetClipInfo("9", false), entries[9]);
    // Clip 8 was forgotten, so it returns as a new entry with its plays back at zero.
    EXPECT_EQ(cache.GetClipInfo("8", false)->Priority(), 0U);
}

}  // namespace
