#pragma once

#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/embedded.h"
#include "engine/animation/property_mixer.h"
#include "engine/render/model.h"

namespace Engine {

/// The state that an animator is in; all 0 without a controller.
struct AnimatorStateInfo {
    int nameHash = 0;
    float length = 0.0f;          ///< Seconds for one pass at the state's own speed.
    float normalizedTime = 0.0f;  ///< Passes made; it runs on past 1 whether or not the state loops.
};

/// Runs a controller's state machine, posing the model and keying the properties on and below its object.
///
/// Disabling it freezes it. After its object has been inactive it starts afresh, except for the parameters set since.
class Animator : public AnimationPlayer, public IPoseSource {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorName(name).hash; }

    const Asset<AnimatorController>& Controller() const { return _controller.asset; }
    /// Starts afresh with another controller, or with none.
    void SetController(Asset<AnimatorController> controller);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // A name that is unknown, or of another kind, sets nothing and reads as 0.
    void SetFloat(AnimatorName name, float value) { Set(name, EAnimatorParameter::Float, value); }
    void SetInteger(AnimatorName name, int value) { Set(name, EAnimatorParameter::Int, value); }
    void SetBool(AnimatorName name, bool value) { Set(name, EAnimatorParameter::Bool, value); }
    /// It stays set until a transition or an overlay consumes it.
    void SetTrigger(AnimatorName name) { Set(name, EAnimatorParameter::Trigger, 1.0); }
    void ResetTrigger(AnimatorName name) { Set(name, EAnimatorParameter::Trigger, 0.0); }
    float GetFloat(AnimatorName name) { return static_cast<float>(Get(name, EAnimatorParameter::Float)); }
    int GetInteger(AnimatorName name) { return static_cast<int>(Get(name, EAnimatorParameter::Int)); }
    bool GetBool(AnimatorName name) { return Get(name, EAnimatorParameter::Bool) != 0.0; }
    /// Sets a parameter of whatever kind.
    void SetParameter(AnimatorName name, double value);

    /// During a cross-fade, the state that is being faded to.
    AnimatorStateInfo CurrentState();
    /// Enters a state at once; the events before `normalizedTime` do not fire. An unknown state changes nothing.
    void Play(AnimatorName state, float normalizedTime = 0.0f);
    void CrossFade(AnimatorName state, float seconds);

    void WritePose(const Model& model, Pose& pose) override;

private:
    struct Value {
        double number = 0.0;
        std::int64_t setInFrame = 0;
        bool wasSetWhileInactive = false;
    };

    /// A state that is playing: the current one, or one that is still fading out.
    struct Layer {
        const AnimatorController::State* state = nullptr;
        double time = 0.0;      ///< Normalised.
        float position = 0.0f;  ///< Among the state's clips.
        float weight = 1.0f;    ///< Over the layers before it.
        float fadeRate = 0.0f;
    };

    struct RunningOverlay {
        const AnimatorController::Overlay* overlay = nullptr;
        double time = ClipSpan::BEFORE_START;  ///< Normalised.
    };

    /// One clip's share in what shows.
    struct Contribution {
        int clip = 0;
        float seconds = 0.0f;
        float weight = 0.0f;
    };

    void OnEnable() override;
    void Advance(float seconds) override;

    /// Starts afresh if that is due; false without a controller.
    bool Prepare();
    void Set(AnimatorName name, EAnimatorParameter kind, double value);
    double Get(AnimatorName name, EAnimatorParameter kind);
    void Enter(int state, double time, float fade);
    void TakeTransition();
    void AdvanceLayers(float seconds, std::vector<const ClipEvent*>& due);
    void AdvanceOverlays(float seconds, std::vector<const ClipEvent*>& due);
    void KeyProperties();

    float LengthOf(int clip);
    float LengthOf(const Layer& layer);
    float SpeedOf(const AnimatorController::State& state) const;
    /// Of the states' clips; the weights add up to 1.
    std::vector<Contribution> Contributions();
    Contribution ContributionOf(const RunningOverlay& running);

    Embedded<AnimatorController> _controller;
    float _speed = 1.0f;

    std::vector<Value> _values;
    std::vector<Layer> _layers;  ///< The current state last.
    std::vector<RunningOverlay> _overlays;
    std::vector<float> _clipLengths;  ///< Looked up when first needed, since that loads the model.
    PropertyMixer _mixer;
    unsigned _knownDeactivations = 0;
    bool _isSettled = false;  ///< The properties have their last values, and are left alone.

    ENGINE_COMPONENT(Animator, AnimationPlayer, _controller, _speed)
};

}  // namespace Engine
