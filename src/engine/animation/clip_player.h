#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation_player.h"
#include "engine/animation/embedded.h"
#include "engine/animation/property_mixer.h"

namespace Engine {

/// Plays property clips by name, one at a time. See docs/animation.md.
class ClipPlayer : public AnimationPlayer {
public:
    /// Starts a clip from its beginning, which shows at once. False, changing nothing, if there is no such clip.
    bool Play(std::string_view name);
    /// Leaves everything as it now stands. Disabling the player stops it too.
    void Stop();
    bool IsPlaying() const { return _clip != nullptr; }
    bool IsPlaying(std::string_view name) const { return _clip && _clip->name == name; }
    /// The clip being played, or null.
    const PropertyClip* PlayingClip() const { return _clip; }

    /// The clip of that name, or null.
    const PropertyClip* FindClip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// In seconds; 0 if there is no such clip.
    float ClipLength(std::string_view name) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void Show(const PropertyClip& clip, double time);

    Embedded<ClipSet> _clips;
    std::string _autoPlay;  ///< Played whenever the player is enabled.

    const PropertyClip* _clip = nullptr;
    double _time = 0.0;
    PropertyMixer _mixer;

    ENGINE_COMPONENT(ClipPlayer, AnimationPlayer, _clips, _autoPlay, Play, Stop)
};

}  // namespace Engine
