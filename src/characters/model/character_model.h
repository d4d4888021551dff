#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "characters/model/anim_data.h"
#include "engine/core/curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Material;
class Outline;
class Renderer;
class SkinnedRenderer;
}  // namespace Engine

namespace Tarnwick {

enum class EEffectType : int;

/// How often a model plays each of its attack clips.
struct CharacterModelInfo {
    const std::vector<int>& RatesPerAttackAnim() const { return _ratesPerAttackAnim; }
    int AttackAnimCount() const { return static_cast<int>(_ratesPerAttackAnim.size()); }

    std::vector<int> _ratesPerAttackAnim;  ///< Relative weights, by variant.

    ENGINE_FIELDS(CharacterModelInfo, _ratesPerAttackAnim)
};

/// The visible half of a character: it drives the animator and the renderers, and relays the clips' events.
class CharacterModel : public Engine::Component {
public:
    using Hook = std::function<void()>;

    static constexpr std::string_view STR_ALBEDO_COLOR = "_Color";
    static constexpr std::string_view STR_EMISSION_COLOR = "_EmissionColor";

    void Init();
    /// An empty hook leaves the present one in place.
    void RegistAction(Hook onHitEvent, Hook onAttackDoneEvent, Hook onDamagedDoneEvent, Hook onSkillEvent,
                      Hook onSkillDoneEvent);
    void Release();

    void Animate(const AnimData& data);
    /// Starts the attack loop, or with false goes on with a running one, in a variant drawn by weight.
    void AnimAttackStart(bool isFirstAttack);
    void AnimAttackStop();
    /// Never slower than 1.
    void SetAttackAnimSpeed(float factor);
    void ResetAnimSpeed();
    /// Once that state is current, sets the speed at which it takes `length` seconds.
    void ChangeAnimLength(int animStateHash, float length);
    int CurrAnimHash() const;
    float CurrAnimNormalizedTime() const;
    /// Freezes the animation, or resumes it where it stood.
    void SetAnimator(bool isEnable);

    /// Plays a pooled effect about the attack point; with `changeScale`, sized by the player's level.
    void PlayHitFX(EEffectType type, bool changeScale);
    void ChangeSkinMaterial(Engine::Asset<Engine::Material> mat);
    void ChangeScale(float scaleFactor, bool immediate);
    void SetEnableRenderer(bool isEnable);
    /// The body, or null.
    Engine::SkinnedRenderer* SkinRenderer() const { return _skinRenderers.empty() ? nullptr : _skinRenderers[0].Get(); }
    Engine::Outline* GetOutline() const { return _outline; }

    // Called by the clips.
    void OnTriggerHit();
    void OnTriggerAttackDone();
    void OnTriggerDamagedDone();
    void OnTriggerSkill();
    void OnTriggerSkillDone();
    void OnTriggerDie() { OnDie(); }
    void OnTriggerDieDone() { OnDieDone(); }

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}
    virtual void OnAttackDone() {}
    virtual void OnDieDone() {}
    virtual void OnDie() {}

    Engine::Ref<Engine::Animator> _anim;
    Engine::OptionalRef<Engine::Outline> _outline;
    std::vector<Engine::Ref<Engine::SkinnedRenderer>> _skinRenderers;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    Engine::Asset<CharacterModelInfo> _modelInfo;
    Engine::OptionalRef<Engine::Transform> _attackEffectTf;
    Engine::Ref<Engine::Transform> _armature;
    Engine::Curve _changeScaleAnimCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float _changeScaleTime = 1.0f;

private:
    bool CheckAnimator(std::string_view funcName) const;
    int DrawAttackVariant() const;
    Engine::Routine Co_ChangeScale(float scaleFactor);
    Engine::Routine Co_ChangeAnimLength(int animStateHash, float length);

    Engine::RoutineHandle _coChangeScale;
    Engine::RoutineHandle _coChangeAnimLength;
    int _maxAttackAnimRate = 0;
    bool _isLoopAttack = false;
    Hook _onHitEvent;
    Hook _onAttackDoneEvent;
    Hook _onDamagedDoneEvent;
    Hook _onSkillEvent;
    Hook _onSkillDoneEvent;

    ENGINE_COMPONENT(CharacterModel, Engine::Component, _anim, _outline, _skinRenderers, _renderers, _modelInfo,
                     _attackEffectTf, _armature, _changeScaleAnimCurve, _changeScaleTime, OnTriggerHit,
                     OnTriggerAttackDone, OnTriggerDamagedDone, OnTriggerSkill, OnTriggerSkillDone, OnTriggerDie,
                     OnTriggerDieDone)
};

}  // namespace Tarnwick
