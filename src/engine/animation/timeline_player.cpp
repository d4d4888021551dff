/*
 * Moves a timeline's time forward and applies what it reaches. `Advance` steps the time, writes
 * the properties through the mixer, then performs the animator cues and sends the events of the
 * span just passed. `Evaluate` alone writes properties and fires nothing.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"

namespace Engine {

namespace {

constexpr float CUE_FADE = 0.15f;

}  // namespace

ENGINE_REGISTER(TimelinePlayer)

void TimelinePlayer::SetTime(double time) {
    Interrupt();
    _time = ClipSpan::StartAt(std::min(time, Duration()));
}

void TimelinePlayer::Play() {
    if (!_timeline.asset) return;
    if (_time >= Duration()) SetTime(0.0);
    _isPlaying = true;
    // Shows the present time at once instead of waiting for the next `Advance`.
    Evaluate();
}

void TimelinePlayer::Pause() {
    _isPlaying = false;
}

void TimelinePlayer::Stop() {
    Pause();
    SetTime(0.0);
    if (!_timeline.asset) return;
    for (const ClipEvent& stop : _timeline.asset->particleStops) stop.Send(GetObject());
}

void TimelinePlayer::Evaluate() {
    if (!_timeline.asset) return;
    // One clip at the default full weight, so the keyed parts get exactly their sampled values.
    _mixer.Add(GetObject(), _timeline.asset->clip, static_cast<float>(GetTime()));
    _mixer.Commit();
}

void TimelinePlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    if (!_autoPlay) return;
    // Needed before `Play`, which would otherwise go on from where disabling paused it.
    SetTime(0.0);
    Play();
}

void TimelinePlayer::OnDisable() {
    AnimationPlayer::OnDisable();
    Pause();
}

void TimelinePlayer::Advance(float seconds) {
    if (!_isPlaying) return;
    const Timeline& timeline = *_timeline.asset;
    // Cut off at the duration: from 9.9 of 10 seconds, a step of 0.25 ends at 10, and playing
    // stops there.
    const ClipSpan span{_time, std::min(GetTime() + seconds, Duration())};
    // Time and playing state are settled before cues and events go out, so a receiver that calls
    // `Play`, `Stop` or `SetTime` is not overwritten afterwards.
    _time = span.to;
    _isPlaying = _time < Duration();
    Evaluate();

    for (const Timeline::AnimatorCue& cue : timeline.animatorCues) {
        if (span.Covers(cue.time)) Perform(cue);
    }
    std::vector<const ClipEvent*> due;
    span.Collect(timeline.clip.events, 0.0, due);
    SendEvents(due, true);
}

void TimelinePlayer::Perform(const Timeline::AnimatorCue& cue) {
    const SceneObject* object = cue.path == "." ? &GetObject() : GetObject().Find(cue.path);
    Animator* animator = object ? object->GetComponentInChildren<Animator>(true) : nullptr;
    if (!animator) return Log::Error("'" + cue.path + "' below " + GetObject().Path() + " has no animator");
    // Parameters go first, so they are already set when the new state begins.
    for (const auto& [name, value] : cue.parameters) animator->SetParameter(name, value);
    // A cue at time 0 switches without a fade; later ones blend over `CUE_FADE`.
    if (!cue.state.empty()) animator->CrossFade(cue.state, cue.time > 0.0 ? CUE_FADE : 0.0f);
}

}  // namespace Engine
