/*
 * Moves the playing sources on by the real time that has passed, once a frame, and then hands them
 * to the sound card. Sources join through `Add` and are dropped in `EndFrame` once they have
 * finished, while listeners stay until they are removed. Without a card the clocks run all the
 * same, and just the mixing is left out.
 */
#include "engine/audio/audio_world.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_card.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace Engine {

AudioWorld::AudioWorld() : System(ESystemOrder::Audio), _lastTime(Time::Real()) {
    if (Application::IsHeadless()) return;
    _card = SoundCard::Open();
    if (!_card) Log::Info("No sound card could be opened, so the game is silent.");
}

void AudioWorld::Add(AudioSource& source) {
    // A source played again before it has finished is still listed; a second entry would advance
    // it twice a frame.
    if (std::ranges::find(_sources, &source, &Ref<AudioSource>::Get) == _sources.end()) _sources.emplace_back(&source);
}

void AudioWorld::Add(AudioListener& listener) {
    _listeners.emplace_back(&listener);
}

void AudioWorld::Remove(const AudioListener& listener) {
    std::erase(_listeners, &listener);
}

void AudioWorld::SetInBackground(bool isInBackground) {
    _isInBackground = isInBackground;
    RefreshHalt();
}

void AudioWorld::EndFrame() {
    RefreshHalt();
    if (_isHalted) return;

    const double now = Time::Real();
    const double elapsed = now - std::exchange(_lastTime, now);
    for (AudioSource* source : _sources) {
        if (source) source->Advance(elapsed);
    }
    // Entries whose source is gone are dropped here as well, so the loops below need no test for
    // null.
    std::erase_if(_sources, [](const AudioSource* source) { return !source || !source->IsPlaying(); });
    if (!_card) return;

    const AudioListener* listener = _listeners.empty() ? nullptr : _listeners.back().Get();
    // Lowest number first: of 130 sources, the two with the highest numbers lose their voices,
    // though their clocks run on.
    if (_sources.size() > MAX_VOICES)
        std::ranges::sort(_sources, {}, [](const AudioSource* source) { return source->Priority(); });
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        if (i < MAX_VOICES) {
            _sources[i]->Mix(listener ? &listener->GetTransform() : nullptr, elapsed);
        } else {
            _sources[i]->_voice.reset();
        }
    }
}

void AudioWorld::RefreshHalt() {
    const bool isHalted = _isInBackground || Runtime::IsSuspended();
    if (isHalted == std::exchange(_isHalted, isHalted)) return;
    // Time spent halted must not count: after a halt of 10 seconds the sources go on from where
    // they were.
    _lastTime = Time::Real();
    if (_card) _card->SetPaused(isHalted);
}

}  // namespace Engine
