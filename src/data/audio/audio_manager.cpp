/*
 * Plays music through one dedicated source and sound effects through a pool of them, all owned by
 * a single object that is created on first use. The static functions forward to that instance;
 * those that take a path first fetch the clip from `_cachedAudio` and then go on like those that
 * take a clip. A play that starts is entered in `_playList`, through which it can be stopped by
 * key or with all others. A music list runs as a routine on the same source as single music, so
 * either one has to end the other. The mute settings live in the preferences and are applied to
 * the sources when the manager is set up and at each change.
 */
#include "data/audio/audio_manager.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace Quillane {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;

using Engine::AudioSource;

namespace {

// The mute settings are stored under these names, so changing one would lose the setting already
// saved on a device.
constexpr std::string_view KEY_MUTE_BGM = "IsMuteBGM";
constexpr std::string_view KEY_MUTE_SFX = "IsMuteSFX";
constexpr int BGM_PRIORITY = 200;

struct AudioManagerState {
    Engine::Ref<AudioManager> instance;
};

AudioSource* CreateSource(std::string name, Engine::Transform& parent) {
    auto* source = Engine::CreateObject(std::move(name), &parent)->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

/// Counts a play by resource path, if it started.
AudioPlayInfo Counted(ClipInfo* entry, AudioPlayInfo info) {
    if (entry && info.Source()) entry->Chain(*info.Source());
    return info;
}

}  // namespace

ENGINE_REGISTER(AudioManager)

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    // The arguments count only for the call that creates the manager. `Instance` calls `Init` with
    // the defaults, so a custom pool size or cache limit has to be given before any function that
    // goes through `Instance`.
    auto& instance = Global<AudioManagerState>().instance;
    if (instance) return;
    instance = Engine::CreateObject("AudioManager")->AddComponent<AudioManager>();
    instance->OnInit(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
}

AudioManager& AudioManager::Instance() {
    Init();
    return *Global<AudioManagerState>().instance;
}

// Reads the stored setting without going through `Instance`, which lets `OnInit` call it while the
// manager is still being set up.
bool AudioManager::IsMuteBGM() {
    return Engine::Preferences::GetInt(KEY_MUTE_BGM) == 1;
}

void AudioManager::SetIsMuteBGM(bool isMute) {
    Engine::Preferences::SetInt(KEY_MUTE_BGM, isMute ? 1 : 0);
    Instance().SetMute(true, isMute);
}

bool AudioManager::IsMuteSFX() {
    return Engine::Preferences::GetInt(KEY_MUTE_SFX) == 1;
}

void AudioManager::SetIsMuteSFX(bool isMute) {
    Engine::Preferences::SetInt(KEY_MUTE_SFX, isMute ? 1 : 0);
    Instance().SetMute(false, isMute);
}

bool AudioManager::IsPlayingBGM() {
    const AudioSource* music = Instance()._bgm;
    return music && music->IsPlaying();
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    // A path without an entry is passed on as a null clip, which still ends the current music in
    // `OnPlayBGM`. The local `entry` stays in scope until `Counted` has used it.
    const auto entry = Instance()._cachedAudio->GetClipInfo(resourcePath, false);
    return Counted(entry.get(), PlayBGM(entry ? entry->Clip() : nullptr, volume, pitch, loop, delay, force));
}

AudioPlayInfo AudioManager::PlayBGM(const Clip& clip, float volume, float pitch, bool loop, float delay, bool force) {
    return Instance().OnPlayBGM(clip, {volume, pitch, loop, delay}, force);
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePath, float volume, float pitch, bool loop) {
    return Instance().OnPlayBGMList(std::move(resourcePath), {volume, pitch, loop, 0.0f});
}

void AudioManager::StopBGMList() {
    Instance().OnStopBGMList();
}

AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    // Plays without a key of their own share the default `AudioKey`, under which the music is
    // entered too.
    return PlaySFX(AudioKey(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const Clip& clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(AudioKey(), clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, std::string_view resourcePath, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
    const auto entry = Instance()._cachedAudio->GetClipInfo(resourcePath, false);
    return Counted(entry.get(), PlaySFX(key, entry ? entry->Clip() : nullptr, volume, pitch, loop, delay, option3D));
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, const Clip& clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    return Instance().OnPlaySFX(key, clip, {volume, pitch, loop, delay}, option3D);
}

void AudioManager::StopAudio_All() {
    Instance()._playList.StopAudio_All();
}

void AudioManager::StopAudio_TargetKey(const AudioKey& key) {
    Instance()._playList.StopAudio_TargetKey(key);
}

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
    return Instance()._cachedAudio->Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio->ClearAudio_BasedOnPriority(targetRemaingCount);
}

void AudioManager::ClearAudio_All() {
    // Playback stops first, so that the cache is not emptied under plays that still use its clips.
    StopAudio_All();
    Instance()._cachedAudio->ClearAudio_All();
}

void AudioManager::SetListener_Position(Engine::Vector3 worldPosition) {
    if (const Engine::AudioListener* listener = Instance()._listener)
        listener->GetTransform().SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(Engine::Transform* target) {
    AudioManager& manager = Instance();
    // Only one follower may run, or two targets would pull the listener back and forth. While it
    // runs, a position set by `SetListener_Position` lasts only until its next step. A null target
    // ends the following, with a warning, and leaves the listener where it is.
    manager._coroutineListenerAutoPositioning.Stop();
    manager._coroutineListenerAutoPositioning = manager.StartRoutine(manager.CoroutineListener_AutoPositioning(target));
}

// Sets every field of the playback, because a pooled source still carries the volume, pitch and
// loop of its previous sound.
void AudioManager::Play(AudioSource& source, const Clip& clip, const Playback& playback) {
    source.SetClip(clip);
    source.SetVolume(playback.volume);
    source.SetPitch(playback.pitch);
    source.SetLoop(playback.loop);
    source.PlayDelayed(playback.delay);
}

void AudioManager::OnInit(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    _listener = Engine::CreateObject("Listener", &GetTransform())->AddComponent<Engine::AudioListener>();
    _bgm = CreateSource("BGM", GetTransform());
    _bgm->SetSpatialBlend(0.0f);
    _bgm->SetPriority(BGM_PRIORITY);

    Engine::Transform& pool = Engine::CreateObject("SFXPool", &GetTransform())->GetTransform();
    for (int i = 0; i < sfxPoolingCount; ++i) _sfxPool.emplace_back(CreateSource(Format("SFX_{0:00}", i), pool));

    _cachedAudio.emplace(autoClearCondition, autoClearTargetCount);
    // The stored settings can be applied only now, since `SetMute` goes over sources that must
    // already exist.
    SetMute(true, IsMuteBGM());
    SetMute(false, IsMuteSFX());
    Engine::Scene::KeepAcrossLoads(GetObject());
}

void AudioManager::SetMute(bool isBGM, bool mute) {
    if (isBGM) {
        if (_bgm) _bgm->SetMute(mute);
        return;
    }
    for (AudioSource* source : _sfxPool) {
        if (source) source->SetMute(mute);
    }
}

// The music source is returned even while it plays. For effects the search starts after the source
// used last and goes once round the pool: with 4 sources and last index 2 it tries 3, 0, 1, 2. If
// none is free the result is null, so the new sound is dropped and no running one is cut off. An
// empty pool skips the loop and so never reaches the division by `count`.
AudioSource* AudioManager::GetSource(bool isBGM) {
    if (isBGM) return _bgm;
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_lastPlayedIndex + step) % count;
        if (AudioSource* source = _sfxPool[index]; source && !source->IsPlaying()) {
            _lastPlayedIndex = index;
            return source;
        }
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

// The returned info is also entered under `key`. The single tracks of a music list do not pass
// through here; `OnPlayBGMList` makes one entry for the whole list.
AudioPlayInfo AudioManager::GeneratePlayInfo(const AudioKey& key, AudioSource& source, float delay) {
    AudioPlayInfo info(source, delay);
    _playList.AddPlayDict(key, info);
    return info;
}

AudioPlayInfo AudioManager::OnPlayBGM(const Clip& clip, const Playback& playback, bool force) {
    AudioSource* source = GetSource(true);
    // Asking for the music that is already playing lets it run on from where it is and only
    // adjusts its settings; the delay is ignored. A running list is ended, or it would move on to
    // its next track afterwards. The empty result means that no new play began, so `Counted` does
    // not count it. `force` skips this and starts the clip again.
    if (!force && source && source->IsPlaying() && source->Clip() == clip) {
        std::exchange(_coroutinePlayBGMList, nullptr).Stop();
        source->SetVolume(playback.volume);
        source->SetPitch(playback.pitch);
        source->SetLoop(playback.loop);
        return {};
    }
    // This has to come before `Play`: a list routine left running would wait for the new music to
    // end and then start its own next track.
    OnStopBGMList();
    if (!clip || !source) return {};
    Play(*source, clip, playback);
    return GeneratePlayInfo({}, *source, playback.delay);
}

AudioPlayInfo AudioManager::OnPlayBGMList(std::vector<std::string> resourcePath, const Playback& playback) {
    _coroutinePlayBGMList.Stop();
    _coroutinePlayBGMList = StartRoutine(CoroutinePlayBGMList(std::move(resourcePath), playback));
    // Without a clip on the source at this point there is nothing to enter, and the caller gets an
    // empty info.
    return _bgm && _bgm->Clip() ? GeneratePlayInfo({}, *_bgm, 0.0f) : AudioPlayInfo();
}

// Stopping the source alone would not be enough, because the list routine takes a silent source
// for a finished track and starts the next one.
void AudioManager::OnStopBGMList() {
    std::exchange(_coroutinePlayBGMList, nullptr).Stop();
    if (_bgm) _bgm->Stop();
}

AudioPlayInfo AudioManager::OnPlaySFX(const AudioKey& key, const Clip& clip, const Playback& playback,
                                      const PlayOption3D& option3D) {
    // A null clip takes no source, so it neither moves the pool's index nor logs a shortage. An
    // empty `option3D` is replaced by the default one before it is applied, since the source may
    // still hold the options of its last sound.
    AudioSource* source = clip ? GetSource(false) : nullptr;
    if (!source) return {};
    (option3D == PlayOption3D::Empty() ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
    Play(*source, clip, playback);
    return GeneratePlayInfo(key, *source, playback.delay);
}

// The paths and the playback are taken by value, because the routine outlives the call that
// started it. The entries are fetched once, before the first track, and held until the list ends;
// empty paths and those without an entry are left out.
Engine::Routine AudioManager::CoroutinePlayBGMList(std::vector<std::string> resourcePath, Playback playback) {
    std::vector<std::shared_ptr<ClipInfo>> entries;
    for (const std::string& path : resourcePath) {
        if (path.empty()) continue;
        if (auto entry = _cachedAudio->GetClipInfo(path, false)) entries.push_back(std::move(entry));
    }

    bool hasPlayed = false;
    do {
        // Reset in each round, so that a looping list in which no entry has a clip ends and does
        // not spin without ever waiting.
        hasPlayed = false;
        for (const auto& entry : entries) {
            if (!entry->Clip() || !_bgm) continue;
            hasPlayed = true;
            // Each track plays without looping even if the list loops, for a looping source would
            // never finish and the next track would not come. `playback.loop` repeats the list as
            // a whole: A, B, C, then A again.
            Play(*_bgm, entry->Clip(), {playback.volume, playback.pitch, false, 0.0f});
            while (_bgm && _bgm->IsPlaying()) co_await Engine::NextFrame();
            // Guarantees one wait per track. If a source does not report that it is playing, the
            // loop above ends at once, and a looping list would otherwise run on within a single
            // frame.
            co_await Engine::NextFrame();
        }
    } while (playback.loop && hasPlayed);
}

Engine::Routine AudioManager::CoroutineListener_AutoPositioning(Engine::Ref<Engine::Transform> target) {
    if (!_listener) {
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    } else if (!target) {
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
    }
    // Both references are tested again in each frame, so the routine ends by itself once either of
    // them is null.
    while (_listener && target) {
        _listener->GetTransform().SetPosition(target->Position());
        co_await Engine::NextFrame();
    }
}

}  // namespace Quillane
