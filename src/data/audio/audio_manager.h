#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/audio/audio_play_info.h"
#include "data/audio/cache_audio.h"
#include "data/audio/play_option_3d.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioListener;
}

namespace Quillane {

/// Plays all sound: one source for music and a fixed pool for effects. It makes itself on first use and outlives
/// scene loads. A play that fails gives the empty handle.
class AudioManager final : public Engine::Component {
public:
    using Clip = Engine::Asset<Engine::AudioClip>;

    /// Only the first call counts. The last two numbers are those of `CacheAudio`.
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
    static AudioManager& Instance();

    // Kept in the preferences. A muted source goes on playing, silently.
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool isMute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool isMute);

    static bool IsPlayingBGM();
    /// Replaces the music and ends any play list. Unless forced, a clip that is already playing only takes the new
    /// volume, pitch and loop flag, and the handle is empty.
    static AudioPlayInfo PlayBGM(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGM(const Clip& clip, float volume = 1, float pitch = 1, bool loop = true, float delay = 0,
                                 bool force = false);
    /// Plays the clips in turn. The handle is that of the first; if none loads, the present music goes on.
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePath, float volume = 1, float pitch = 1,
                                     bool loop = true);
    /// Stops the music, whether or not it is a play list.
    static void StopBGMList();

    /// With every source busy, this warns and plays nothing: no sound is ever cut off.
    static AudioPlayInfo PlaySFX(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const Clip& clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const AudioKey& key, std::string_view resourcePath, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const AudioKey& key, const Clip& clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = {});

    /// A play list goes on with its next clip.
    static void StopAudio_All();
    static void StopAudio_TargetKey(const AudioKey& key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static bool CacheAudio(std::string_view resourcePath, bool preloadData);
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);
    static void ClearAudio_All();

    static void SetListener_Position(Engine::Vector3 worldPosition);
    /// Makes the listener follow `target` until that is destroyed.
    static void SetListener_AutoPositioning(Engine::Transform* target);

private:
    /// How a sound is to be played.
    struct Playback {
        float volume;
        float pitch;
        bool loop;
        float delay;
    };

    static void Play(Engine::AudioSource& source, const Clip& clip, const Playback& playback);

    void OnInit(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);
    void SetMute(bool isBGM, bool mute);
    /// Null when there is none to be had.
    Engine::AudioSource* GetSource(bool isBGM);
    AudioPlayInfo GeneratePlayInfo(const AudioKey& key, Engine::AudioSource& source, float delay);

    AudioPlayInfo OnPlayBGM(const Clip& clip, const Playback& playback, bool force);
    AudioPlayInfo OnPlayBGMList(std::vector<std::string> resourcePath, const Playback& playback);
    void OnStopBGMList();
    AudioPlayInfo OnPlaySFX(const AudioKey& key, const Clip& clip, const Playback& playback,
                            const PlayOption3D& option3D);

    Engine::Routine CoroutinePlayBGMList(std::vector<std::string> resourcePath, Playback playback);
    Engine::Routine CoroutineListener_AutoPositioning(Engine::Ref<Engine::Transform> target);

    Engine::Ref<Engine::AudioListener> _listener;
    Engine::Ref<Engine::AudioSource> _bgm;
    std::vector<Engine::Ref<Engine::AudioSource>> _sfxPool;
    std::optional<Quillane::CacheAudio> _cachedAudio;
    AudioPlayList _playList;
    Engine::RoutineHandle _coroutinePlayBGMList;
    Engine::RoutineHandle _coroutineListenerAutoPositioning;
    int _lastPlayedIndex = -1;

    ENGINE_COMPONENT(AudioManager, Engine::Component)
};

}  // namespace Quillane
