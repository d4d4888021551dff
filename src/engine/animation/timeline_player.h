#pragma once

#include "engine/animation/animation_player.h"
#include "engine/animation/embedded.h"
#include "engine/animation/property_mixer.h"
#include "engine/animation/timeline.h"

namespace Engine {

/// Plays a timeline on the objects below its own. At the end the time holds.
class TimelinePlayer : public AnimationPlayer {
public:
    /// In seconds; 0 without a timeline.
    double Duration() const { return _timeline.asset ? _timeline.asset->clip.length : 0.0; }
    double GetTime() const { return std::max(_time, 0.0); }
    /// Jumps without firing what lies between. Nothing shows it until `Evaluate` or the next frame of playing.
    void SetTime(double time);
    bool IsPlaying() const { return _isPlaying; }

    /// Plays on from the present time, or from the start when that is the end.
    void Play();
    /// Disabling the player pauses it too.
    void Pause();
    /// Pauses, rewinds and stops the particles.
    void Stop();
    /// Applies the properties and the activation of the present time.
    void Evaluate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void Perform(const Timeline::AnimatorCue& cue);

    Embedded<Timeline> _timeline;
    bool _autoPlay = false;  ///< Plays from the start whenever it is enabled.

    double _time = ClipSpan::BEFORE_START;
    bool _isPlaying = false;
    PropertyMixer _mixer;

    ENGINE_COMPONENT(TimelinePlayer, AnimationPlayer, _timeline, _autoPlay, Play, Pause, Stop)
};

}  // namespace Engine
