/*
 * Plays one property clip at a time. Advance works out the span of time covered, collects its
 * events, shows the clip through the mixer and sends the events last, when the player's own state
 * is up to date.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(ClipPlayer)

bool ClipPlayer::Play(std::string_view name) {
    const PropertyClip* clip = FindClip(name);
    if (!clip) return false;
    Interrupt();
    _clip = clip;
    // Starting just before 0 lets the first Advance cover an event at time 0.
    _time = ClipSpan::BEFORE_START;
    Show(*clip, 0.0);
    return true;
}

void ClipPlayer::Stop() {
    Interrupt();
    _clip = nullptr;
}

const PropertyClip* ClipPlayer::FindClip(std::string_view name) const {
    return _clips.asset ? _clips.asset->Find(name) : nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const PropertyClip* clip = FindClip(name);
    return clip ? clip->length : 0.0f;
}

void ClipPlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    if (_clip || _autoPlay.empty() || Play(_autoPlay)) return;
    Log::Error(GetObject().Path() + " has no clip '" + _autoPlay + "' to play");
}

void ClipPlayer::OnDisable() {
    AnimationPlayer::OnDisable();
    Stop();
}

void ClipPlayer::Advance(float seconds) {
    if (!_clip) return;
    const PropertyClip& clip = *_clip;
    const double period = clip.loops ? clip.length : 0.0;
    const ClipSpan span{_time, std::max(_time, 0.0) + seconds};
    _time = span.to;
    // Cleared before the events go out, so a receiver sees that a finished clip no longer plays
    // and a clip it starts is not wiped. The reference taken above still serves the rest.
    if (period == 0.0 && _time >= clip.length) _clip = nullptr;

    std::vector<const ClipEvent*> due;
    span.Collect(clip.events, period, due);
    Show(clip, period > 0.0 ? std::fmod(span.to, period) : std::min<double>(span.to, clip.length));
    SendEvents(due, true);
}

void ClipPlayer::Show(const PropertyClip& clip, double time) {
    _mixer.Add(GetObject(), clip, static_cast<float>(time));
    _mixer.Commit();
}

}  // namespace Engine
