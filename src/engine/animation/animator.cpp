/*
 * Runs a controller's states as a stack of cross-fading layers, the current state last, with
 * overlays on top. Each frame Advance takes at most one transition, moves the layers and overlays
 * on while collecting due events, keys properties and only then sends the events. WritePose blends
 * the clips of the same layers into a model's pose. The entry points go through Prepare first,
 * which sets the machine up again after a new controller or a deactivation; the private steps rely
 * on the layer it leaves in place.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/register.h"

namespace Engine {

namespace {

constexpr int NONE = AnimatorController::NONE;
constexpr float EMPTY_CLIP_LENGTH = 1.0f;
constexpr float BLEND_EASE_TIME = 0.12f;  // A blend follows its parameter with this lag, so that the pose never jumps.
constexpr std::size_t MOST_LAYERS = 4;

/// The two neighbouring clips at a position among a state's options, and the second one's weight.
struct ClipPair {
    int first;
    int second;
    float weight;
};

ClipPair ClipsAt(const AnimatorController::State& state, float position) {
    // Position 1.25 gives options 1 and 2 with weight 0.25. A whole position gives the same option
    // twice, so the last one does not read past the end. The position must lie within the options.
    const auto index = static_cast<std::size_t>(position);
    const float weight = position - static_cast<float>(index);
    return {state.options[index].clip, state.options[weight > 0.0f ? index + 1 : index].clip, weight};
}

/// Adds to a pose, by a weight, how `moved` differs from the rest pose.
void AddDifference(Pose& pose, const Pose& rest, const Pose& moved, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].position += (moved[i].position - rest[i].position) * weight;
        pose[i].scale += (moved[i].scale - rest[i].scale) * weight;
        // The difference is a rotation relative to the bone's rest pose, scaled by turning only
        // part of the way from identity. A bone 40 degrees from rest adds 20 degrees at weight
        // 0.5.
        pose[i].rotation *= Math::Slerp(Math::IDENTITY, glm::conjugate(rest[i].rotation) * moved[i].rotation, weight);
    }
}

}  // namespace

ENGINE_REGISTER(Animator)

void Animator::SetController(Asset<AnimatorController> controller) {
    // Keeps the old controller's remaining events from being sent. The layers and overlays point
    // into that controller, so they are emptied before it is replaced, and the empty layers make
    // Prepare start afresh.
    Interrupt();
    _values.clear();
    _layers.clear();
    _overlays.clear();
    _controller.asset = std::move(controller);
}

void Animator::SetParameter(AnimatorName name, double value) {
    const int index = Prepare() ? Controller()->FindParameter(name) : NONE;
    // Passing on the parameter's own kind makes the kind check in Set succeed.
    if (index != NONE) Set(name, Controller()->parameters[index].kind, value);
}

AnimatorStateInfo Animator::CurrentState() {
    if (!Prepare()) return {};
    const Layer& layer = _layers.back();
    const float speed = SpeedOf(*layer.state);
    // A 2 second clip at speed 0.5 reports 4 seconds. At speed 0 the plain length is reported,
    // which avoids a division by zero. The clock is below 0 until the first frame and reads as 0
    // until then.
    return {layer.state->hash, LengthOf(layer) / (speed > 0.0f ? speed : 1.0f),
            static_cast<float>(std::max(layer.time, 0.0))};
}

void Animator::Play(AnimatorName state, float normalizedTime) {
    const int index = Prepare() ? Controller()->FindState(state) : NONE;
    if (index != NONE) Enter(index, normalizedTime, 0.0f);
}

void Animator::CrossFade(AnimatorName state, float seconds) {
    const int index = Prepare() ? Controller()->FindState(state) : NONE;
    // With 0 seconds or less this switches at once, as Play does.
    if (index != NONE) Enter(index, 0.0, seconds);
}

void Animator::WritePose(const Model& model, Pose& pose) {
    if (!Prepare()) return;
    const Pose rest = pose;
    Pose sampled;
    const auto sample = [&](const Contribution& share) -> const Pose& {
        // Each sample starts from the rest pose, so nothing of the previous clip is left in the
        // shared buffer. A clip that the model lacks therefore counts as the rest pose.
        sampled = rest;
        if (const ModelClip* clip = model.FindClip(Controller()->clips[share.clip].name)) {
            clip->Sample(share.seconds, sampled);
        }
        return sampled;
    };

    float total = 0.0f;
    for (const Contribution& share : Contributions()) {
        total += share.weight;
        // Dividing by the running total gives a weighted mean. Shares of 0.5, 0.3 and 0.2 are
        // blended in by 1, 0.375 and 0.2, and the first one replaces the incoming pose entirely.
        BlendPoses(pose, sample(share), share.weight / total);
    }
    for (const RunningOverlay& running : _overlays) {
        const Contribution share = ContributionOf(running);
        AddDifference(pose, rest, sample(share), share.weight);
    }
}

void Animator::OnEnable() {
    AnimationPlayer::OnEnable();
    if (!Prepare()) return;
    // A trigger is a momentary thing: one that came while the object was hidden must not go off now.
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // A trigger set in this same frame is kept, so it may be set just before the object is
        // activated.
        const bool isStale = _values[i].wasSetWhileInactive && _values[i].setInFrame != Time::Frame();
        if (isStale && Controller()->parameters[i].kind == EAnimatorParameter::Trigger) _values[i] = {};
    }
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    const Asset<AnimatorController> inUse = Controller();  // An event may assign another.
    // A negative speed counts as 0. Fades and blends use the scaled time too, so they stand still
    // with the clips.
    seconds *= std::max(_speed, 0.0f);

    // Points to events inside the controller that `inUse` holds on to.
    std::vector<const ClipEvent*> due;
    // Comes first so that a new state gets its first step in this frame. A trigger that a
    // transition consumes is already cleared when the overlays look for theirs.
    TakeTransition();
    AdvanceLayers(seconds, due);
    AdvanceOverlays(seconds, due);
    if (inUse->propertyClips && !_isSettled) KeyProperties();
    // A model is also shown without the component that its events are meant for.
    SendEvents(due, false);
}

bool Animator::Prepare() {
    if (!Controller()) return false;
    // An unchanged count of deactivations means that the running state is still good.
    if (!_layers.empty() && _knownDeactivations == GetObject().Deactivations()) return true;
    _knownDeactivations = GetObject().Deactivations();
    _values.resize(Controller()->parameters.size());
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // Keeps a value set earlier in this frame if the object was switched off and on again
        // since; the others return to their initial values.
        const bool isKept = _values[i].setInFrame == Time::Frame() && GetObject().IsActiveInScene();
        if (!isKept) _values[i] = {Controller()->parameters[i].initial};
    }
    _clipLengths.clear();
    _overlays.clear();
    // State 0 is the starting state. The values must be filled in before this, since Enter may
    // read a selector from them.
    Enter(0, 0.0, 0.0f);
    return true;
}

void Animator::Set(AnimatorName name, EAnimatorParameter kind, double value) {
    // Prepare has to come before the store, or a reset still due would later wipe the new value.
    const int index = Prepare() ? Controller()->FindParameter(name) : NONE;
    if (index == NONE || Controller()->parameters[index].kind != kind || !std::isfinite(value)) return;
    _values[index] = {value, Time::Frame(), !GetObject().IsActiveInScene()};
}

double Animator::Get(AnimatorName name, EAnimatorParameter kind) {
    const int index = Prepare() ? Controller()->FindParameter(name) : NONE;
    return index != NONE && Controller()->parameters[index].kind == kind ? _values[index].number : 0.0;
}

void Animator::Enter(int state, double time, float fade) {
    Interrupt();
    _isSettled = false;
    // An immediate change leaves no older layers, so the new one keeps its full weight and the
    // division by `fade` below is not reached.
    if (fade <= 0.0f) _layers.clear();
    // A fifth layer pushes out the oldest, and the next one then takes over as the base.
    if (_layers.size() == MOST_LAYERS) _layers.erase(_layers.begin());

    Layer layer{.state = &Controller()->states[state], .time = ClipSpan::StartAt(time)};
    if (!_layers.empty()) {
        layer.weight = 0.0f;
        // A fade of 0.25 seconds raises the weight by 4 a second.
        layer.fadeRate = 1.0f / fade;
    }
    if (layer.state->selector != NONE) {
        layer.position = layer.state->PositionOf(static_cast<float>(_values[layer.state->selector].number));
        // A state that does not blend plays the single nearest clip.
        if (!layer.state->blends) layer.position = std::round(layer.position);
    }
    _layers.push_back(layer);
}

void Animator::TakeTransition() {
    const Layer& current = _layers.back();
    const auto holds = [this](const auto& condition) { return condition.Holds(_values[condition.parameter].number); };
    for (const AnimatorController::Transition& transition : current.state->transitions) {
        // The first transition in the list that qualifies wins. `after` is in passes, so 0.9 waits
        // for 90 percent of the first pass and stays met from then on. Without conditions, time
        // alone decides.
        if (std::max(current.time, 0.0) < transition.after || !std::ranges::all_of(transition.conditions, holds)) {
            continue;
        }
        for (const AnimatorController::Condition& condition : transition.conditions) {
            const int index = condition.parameter;
            // Only the triggers of the transition taken are used up; those of the ones passed over
            // stay set.
            if (Controller()->parameters[index].kind == EAnimatorParameter::Trigger) _values[index] = {};
        }
        // Enter changes the layers, which invalidates `current`, so nothing may use it afterwards.
        return Enter(transition.target, 0.0, transition.fade);
    }
}

void Animator::AdvanceLayers(float seconds, std::vector<const ClipEvent*>& due) {
    for (Layer& layer : _layers) {
        const AnimatorController::State& state = *layer.state;
        // A state that does not blend follows its selector only until its first frame, and then
        // keeps its clip.
        if (state.selector != NONE && (state.blends || layer.time < 0.0)) {
            // Before its first frame a state still takes up the value at once.
            const float wanted = state.PositionOf(static_cast<float>(_values[state.selector].number));
            // A step of 0.03 seconds covers a quarter of the distance, such as 0.75 of 3. Within a
            // distance of 1 the rate stays constant, so the position arrives instead of creeping
            // ever closer.
            const float step = std::max(std::abs(wanted - layer.position), 1.0f) * seconds / BLEND_EASE_TIME;
            layer.position = layer.time < 0.0 ? wanted : Math::MoveTowards(layer.position, wanted, step);
            if (!state.blends) layer.position = std::round(layer.position);
            _isSettled = false;
        }
        // Time is counted in passes: half a second at speed 2 in a 4 second clip adds 0.25.
        const ClipSpan span{layer.time, std::max(layer.time, 0.0) + seconds * SpeedOf(state) / LengthOf(layer)};
        layer.time = span.to;
        // At weight 1 a layer hides the ones before it, and the loop at the end drops them.
        layer.weight = std::min(layer.weight + layer.fadeRate * seconds, 1.0f);
        // States that are fading out move on but send no events.
        if (&layer != &_layers.back()) continue;
        // Of two blended clips only the nearer one sends events, so that matching events do not
        // fire twice.
        const int leadingClip = state.options[static_cast<std::size_t>(std::round(layer.position))].clip;
        span.Collect(Controller()->clips[leadingClip].events, state.loops ? 1.0 : 0.0, due);
    }
    while (_layers.size() > 1 && _layers[1].weight >= 1.0f) _layers.erase(_layers.begin());
}

void Animator::AdvanceOverlays(float seconds, std::vector<const ClipEvent*>& due) {
    const auto state = static_cast<int>(_layers.back().state - Controller()->states.data());
    for (const AnimatorController::Overlay& overlay : Controller()->overlays) {
        if (_values[overlay.trigger].number == 0.0) continue;
        // The trigger is used up even in an excepted state, or the overlay would go off late, on
        // leaving that state. Overlays that share a trigger compete for it, and the first in the
        // list gets it.
        _values[overlay.trigger] = {};
        if (std::ranges::find(overlay.exceptStates, state) != overlay.exceptStates.end()) continue;
        // An overlay triggered again starts over instead of adding to itself.
        std::erase_if(_overlays, [&](const RunningOverlay& running) { return running.overlay == &overlay; });
        _overlays.push_back({&overlay});
        _isSettled = false;
    }
    for (RunningOverlay& running : _overlays) {
        const ClipSpan span{running.time, std::max(running.time, 0.0) + seconds / LengthOf(running.overlay->clip)};
        running.time = span.to;
        span.Collect(Controller()->clips[running.overlay->clip].events, 0.0, due);
    }
    // Removal comes after the events are collected, so those at the very end still fire.
    std::erase_if(_overlays, [](const RunningOverlay& running) { return running.time >= 1.0; });
}

void Animator::KeyProperties() {
    std::vector<Contribution> shares = Contributions();
    for (const RunningOverlay& running : _overlays) shares.push_back(ContributionOf(running));

    // While a blend, fade or overlay is running the properties are not settled, so they are keyed
    // at least once more after it ends.
    bool isMoving = shares.size() > 1 || _layers.size() > 1;
    _mixer.RestoreUnkeyed();
    for (const Contribution& share : shares) {
        const PropertyClip* clip = Controller()->clips[share.clip].properties;
        if (!clip) continue;
        _mixer.Add(GetObject(), *clip, share.seconds, share.weight);
        isMoving = isMoving || share.seconds < clip->length || (_layers.back().state->loops && clip->length > 0.0f);
    }
    // Once settled, Advance skips the keying until a new state, an overlay or a followed selector
    // clears the flag.
    _isSettled = !isMoving;
    _mixer.Commit();
}

float Animator::LengthOf(int clip) {
    // All the lengths are filled in together, and Prepare empties them so that they are read from
    // the model again. The longer of a clip's motion and property animation counts: 0.8 and 1.2
    // seconds give 1.2. A clip with neither gets a positive length, because callers divide by it.
    if (_clipLengths.empty()) {
        const auto* renderer = GetObject().GetComponentInChildren<SkinnedRenderer>(true);
        const Model* model = renderer ? renderer->GetModel().get() : nullptr;
        for (const AnimatorController::Clip& named : Controller()->clips) {
            const ModelClip* motion = model ? model->FindClip(named.name) : nullptr;
            const float length =
                std::max(motion ? motion->length : 0.0f, named.properties ? named.properties->length : 0.0f);
            _clipLengths.push_back(length > 0.0f ? length : EMPTY_CLIP_LENGTH);
        }
    }
    return _clipLengths[clip];
}

float Animator::LengthOf(const Layer& layer) {
    const ClipPair clips = ClipsAt(*layer.state, layer.position);
    // Clips of 0.8 and 1.2 seconds at weight 0.25 make a pass of 0.9 seconds.
    return Math::Lerp(LengthOf(clips.first), LengthOf(clips.second), clips.weight);
}

float Animator::SpeedOf(const AnimatorController::State& state) const {
    const double factor = state.speedParameter == NONE ? 1.0 : _values[state.speedParameter].number;
    return std::max(state.speed * static_cast<float>(factor), 0.0f);
}

std::vector<Animator::Contribution> Animator::Contributions() {
    std::vector<Contribution> shares;
    float left = 1.0f;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        // Each layer, from the current one back, takes its weight of what the later ones left, and
        // the oldest takes the rest. Weights of 0.4 for the current and 0.5 for the one before
        // give 0.4, 0.3 and 0.3.
        const float weight = left * (&*layer == &_layers.front() ? 1.0f : layer->weight);
        left -= weight;
        const double time = std::max(layer->time, 0.0);
        // At time 2.25 a looping state is a quarter through its clip, while any other holds its
        // last frame.
        const auto progress = static_cast<float>(layer->state->loops ? time - std::floor(time) : std::min(time, 1.0));
        const ClipPair clips = ClipsAt(*layer->state, layer->position);
        // Both clips are sampled at the same fraction of their own lengths, which keeps them in
        // step.
        shares.push_back({clips.first, progress * LengthOf(clips.first), weight * (1.0f - clips.weight)});
        shares.push_back({clips.second, progress * LengthOf(clips.second), weight * clips.weight});
    }
    // A whole position gives a second share of weight 0, and WritePose must not divide by a total
    // of 0.
    std::erase_if(shares, [](const Contribution& share) { return share.weight <= 0.0f; });
    return shares;
}

Animator::Contribution Animator::ContributionOf(const RunningOverlay& running) {
    const int clip = running.overlay->clip;
    // An overlay's weight comes on top of the layers' total of 1. Its time needs no clamp, since
    // AdvanceOverlays moves it past the start in the same call that adds it.
    return {clip, static_cast<float>(running.time) * LengthOf(clip), running.overlay->weight};
}

}  // namespace Engine
