#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace Engine {

class AudioListener;
class AudioSource;
class SoundCard;

/// Runs the clocks of the sources that are playing, and passes them to the sound card if there is one.
/// All sound holds still while the program is in the background or the runtime is suspended.
class AudioWorld final : public System {
public:
    static constexpr std::size_t MAX_VOICES = 128;

    AudioWorld();

    /// None when headless, or on a machine without one.
    const std::shared_ptr<SoundCard>& Card() const { return _card; }

    /// The source is dropped again when it falls silent.
    void Add(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(const AudioListener& listener);
    void SetInBackground(bool isInBackground);

private:
    void EndFrame() override;
    void RefreshHalt();

    std::shared_ptr<SoundCard> _card;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<AudioListener>> _listeners;
    double _lastTime;
    bool _isInBackground = false;
    bool _isHalted = false;
};

}  // namespace Engine
