/*
 * Turns requests from a character into animator parameters, material, scale and effect changes,
 * and passes clip events back through hooks. Init must come first, because it sums the attack
 * weights that the variant draw relies on. An attack then runs as a loop: AnimAttackStart sets it
 * going, the clip's end event calls OnTriggerAttackDone, and that starts the next swing until
 * AnimAttackStop clears _isLoopAttack. Changes of clip length and gradual changes of scale run as
 * routines over several frames.
 */
#include "characters/model/character_model.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "characters/growth.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/outline.h"
#include "engine/render/skinned_renderer.h"
#include "session/pools/effect_pool.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

using namespace Engine;

namespace {

// Reach to either side on x and z, so effects land in a square of side 2 about the attack point.
constexpr float HIT_FX_SCATTER = 1.0f;
/// Low enough for the idle clip.
constexpr float SPEED_AFTER_ATTACK = 0.01f;

// Parameter ids worked out so far, shared by the models so that a name is hashed once rather than
// at each change.
struct ParameterIds {
    std::unordered_map<EAnimType, int> byType;
};

int ParameterIdOf(EAnimType type) {
    // A single lookup both finds and inserts: a new entry starts at 0 and gets its hash on the
    // next line, while a known one is returned as it is.
    const auto [entry, isNew] = Global<ParameterIds>().byType.try_emplace(type);
    if (isNew) entry->second = Animator::StringToHash(EnumName(type));
    return entry->second;
}

/// By value, since the hook may release the model that holds it.
void Call(CharacterModel::Hook hook) {
    if (hook) hook();
}

}  // namespace

ENGINE_REGISTER(CharacterModel)

void CharacterModel::Init() {
    // Without the info the method stops before OnInit, so a subclass is not set up either and the
    // weight total stays 0.
    if (!_modelInfo) {
        const SceneObject* parent = GetObject().Parent();
        Log::Error("[CharacterModel] - [Init] " + (parent ? *parent : GetObject()).Name() +
                   "의 CharacterModelInfo이/가 null입니다.");
        return;
    }
    const std::vector<int>& rates = _modelInfo->RatesPerAttackAnim();
    // The total of the weights, for example 100 for rates of 50, 30 and 20. It is taken once, so
    // rates edited later need another Init.
    _maxAttackAnimRate = std::accumulate(rates.begin(), rates.end(), 0);
    OnInit();
}

void CharacterModel::RegistAction(Hook onHitEvent, Hook onAttackDoneEvent, Hook onDamagedDoneEvent, Hook onSkillEvent,
                                  Hook onSkillDoneEvent) {
    if (onHitEvent) _onHitEvent = std::move(onHitEvent);
    if (onAttackDoneEvent) _onAttackDoneEvent = std::move(onAttackDoneEvent);
    if (onDamagedDoneEvent) _onDamagedDoneEvent = std::move(onDamagedDoneEvent);
    if (onSkillEvent) _onSkillEvent = std::move(onSkillEvent);
    if (onSkillDoneEvent) _onSkillDoneEvent = std::move(onSkillDoneEvent);
}

void CharacterModel::Release() {
    // A clip event that arrives after this finds an empty hook, and Call ignores it.
    _onHitEvent = _onAttackDoneEvent = _onDamagedDoneEvent = _onSkillEvent = _onSkillDoneEvent = nullptr;
    OnRelease();
}

void CharacterModel::OnTriggerHit() {
    Call(_onHitEvent);
}

void CharacterModel::OnTriggerAttackDone() {
    // The hook comes first so that it can end the loop: if it calls AnimAttackStop, the
    // AnimAttackStart(false) below does nothing.
    Call(_onAttackDoneEvent);
    AnimAttackStart(false);
    OnAttackDone();
}

void CharacterModel::OnTriggerDamagedDone() {
    Call(_onDamagedDoneEvent);
}

void CharacterModel::OnTriggerSkill() {
    Call(_onSkillEvent);
}

void CharacterModel::OnTriggerSkillDone() {
    Call(_onSkillDoneEvent);
}

bool CharacterModel::CheckAnimator(std::string_view funcName) const {
    if (_anim) return true;
    Log::Error(Text::Format("[CharacterModel] - [{0}] _anim에 Animator이/가 할당되어 있지 않습니다.", funcName));
    return false;
}

void CharacterModel::Animate(const AnimData& data) {
    if (!CheckAnimator("Animate")) return;
    if (data.AnimType == EAnimType::Unknown) {
        Log::Error("[CharacterModel] - [Animate] 옳지 않은 EAnimType이/가 할당되어있습니다.");
        return;
    }

    // A custom parameter brings its own hash; the others go through the cache by name.
    const int id = data.AnimType == EAnimType::Custom ? data.CustomHash : ParameterIdOf(data.AnimType);
    switch (data.AnimParamType) {
        case EAnimParamType::Int: return _anim->SetInteger(id, data.Param_Int);
        case EAnimParamType::Float: return _anim->SetFloat(id, data.Param_Float);
        case EAnimParamType::Bool: return _anim->SetBool(id, data.Param_Bool);
        case EAnimParamType::Trigger: return _anim->SetTrigger(id);
        default: Log::Error("[CharacterModel] - [Animate] 옳지 않은 EAnimParamType이/가 할당되어있습니다.");
    }
}

void CharacterModel::AnimAttackStart(bool isFirstAttack) {
    // True switches the loop on; false only carries on one that is already running. An end event
    // that comes after AnimAttackStop therefore starts no new swing.
    _isLoopAttack = _isLoopAttack || isFirstAttack;
    if (!_isLoopAttack) return;
    if (!_modelInfo || _modelInfo->AttackAnimCount() == 0) {
        Log::Error("[CharacterModel] - [AnimAttackStart] 플레이어 공격 애니메이션 확률이 존재하지 않습니다.");
        return;
    }

    // The first swing raises the Attack flag, which stays up until AnimAttackStop; later swings
    // fire the AttackStart trigger instead. Both then get a freshly drawn variant.
    Animate(isFirstAttack ? AnimData::Bool(EAnimType::Attack, true) : AnimData::Trigger(EAnimType::AttackStart));
    Animate(AnimData::Float(EAnimType::AttackValue, static_cast<float>(DrawAttackVariant())));
}

int CharacterModel::DrawAttackVariant() const {
    int draw = Random::Range(0, _maxAttackAnimRate);
    int variant = 0;
    // Walks the weights, taking each off the draw until the rest falls within one. With rates of
    // 50, 30 and 20, a draw of 65 passes the first, leaves 15, and stops at variant 1. A rate of 0
    // is never chosen, as no draw is below it.
    for (const int rate : _modelInfo->RatesPerAttackAnim()) {
        if (draw < rate) break;
        draw -= rate;
        ++variant;
    }
    return variant;
}

void CharacterModel::AnimAttackStop() {
    // Cleared so that the end event of the swing still playing does not begin another.
    _isLoopAttack = false;
    Animate(AnimData::Bool(EAnimType::Attack, false));
    Animate(AnimData::Float(EAnimType::MoveSpeed, SPEED_AFTER_ATTACK));
}

void CharacterModel::SetAttackAnimSpeed(float factor) {
    Animate(AnimData::Float(EAnimType::AttackSpeed, std::max(factor, 1.0f)));
}

void CharacterModel::ResetAnimSpeed() {
    // ChangeAnimLength sets the speed of the whole animator, not of one state, so it lasts into
    // later states until it is reset or changed again.
    if (CheckAnimator("ResetAnimSpeed")) _anim->SetSpeed(1.0f);
}

void CharacterModel::ChangeAnimLength(int animStateHash, float length) {
    if (!CheckAnimator("ChangeAnimLength")) return;
    if (length <= 0.0f) {
        Log::Error("[CharacterModel] - [ChangeAnimLength] length가 0보다 작거나 같습니다.");
        return;
    }
    _coChangeAnimLength = StartRoutine(Co_ChangeAnimLength(animStateHash, length));
}

Routine CharacterModel::Co_ChangeAnimLength(int animStateHash, float length) {
    while (CurrAnimHash() != animStateHash) co_await NextFrame();
    // A state of 1.5 seconds that is to take 0.5 gets speed 3. The caller has already refused
    // lengths of zero or less, so the division holds.
    _anim->SetSpeed(_anim->CurrentState().length / length);
}

int CharacterModel::CurrAnimHash() const {
    // A missing animator gives 0 here without an error in the log, unlike in Animate.
    return _anim ? _anim->CurrentState().nameHash : 0;
}

float CharacterModel::CurrAnimNormalizedTime() const {
    return _anim ? _anim->CurrentState().normalizedTime : 0.0f;
}

void CharacterModel::SetAnimator(bool isEnable) {
    // A disabled animator keeps its state and its time, so it needs no restart.
    if (_anim) _anim->SetEnabled(isEnable);
}

void CharacterModel::PlayHitFX(EEffectType type, bool changeScale) {
    // An effect that is taken and never played would never go back to its pool.
    EffectObject* effect = _attackEffectTf ? EffectPool::Get(type) : nullptr;
    if (!effect) return;

    const float x = Random::Range(-HIT_FX_SCATTER, HIT_FX_SCATTER);
    const float z = Random::Range(-HIT_FX_SCATTER, HIT_FX_SCATTER);
    // Scattered only across the ground plane; the height stays that of the attack point.
    effect->GetTransform().SetPosition(_attackEffectTf->Position() + Vector3(x, 0.0f, z));
    effect->GetTransform().SetRotation(Math::IDENTITY);
    if (changeScale) effect->SetScale(static_cast<float>(GrowthStep(UserData::Level())));
    effect->Play();
}

void CharacterModel::ChangeSkinMaterial(Asset<Material> mat) {
    if (!mat) {
        Log::Error("할당하고자 하는 메테리얼이 null입니다");
    } else if (_skinRenderers.empty()) {
        Log::Error("할당하고자 하는 렌더러가 0입니다.");
    } else if (!_skinRenderers.front()) {
        Log::Error("할당하고자 하는 렌더러가 null입니다.");
    } else {
        // Only the first skinned renderer, the one that SkinRenderer returns, gets the material;
        // any others keep theirs.
        _skinRenderers.front()->SetSharedMaterial(std::move(mat));
    }
}

void CharacterModel::ChangeScale(float scaleFactor, bool immediate) {
    if (!_armature) {
        Log::Error("스케일을 변경시키고자 하는 armature가 null입니다.");
    } else if (immediate) {
        _armature->SetLocalScale(Vector3(scaleFactor));
    } else {
        _coChangeScale = StartRoutine(Co_ChangeScale(scaleFactor));
    }
}

Routine CharacterModel::Co_ChangeScale(float scaleFactor) {
    // Read when the routine starts, so the change grows or shrinks from the size the model has at
    // that moment.
    const Vector3 origin = _armature->LocalScale();
    const Vector3 target(scaleFactor);
    // A change time of zero or less skips the loop, and with it the division, and goes straight to
    // the target.
    for (float time = Time::Delta(); time < _changeScaleTime; time += Time::Delta()) {
        const float progress = _changeScaleAnimCurve.Evaluate(time / _changeScaleTime);
        // Unclamped, so a curve that rises above 1 can overshoot the target before settling. Going
        // from 1 to 3, a progress of 0.25 gives 1.5, and 1.1 gives 3.2.
        _armature->SetLocalScale(Math::LerpUnclamped(origin, target, progress));
        co_await NextFrame();
    }
    // Lands on the exact size, whatever value the curve ends with.
    _armature->SetLocalScale(target);
    _coChangeScale = nullptr;
}

void CharacterModel::SetEnableRenderer(bool isEnable) {
    for (Renderer* renderer : _skinRenderers) {
        if (renderer) renderer->SetEnabled(isEnable);
    }
    for (Renderer* renderer : _renderers) {
        if (renderer) renderer->SetEnabled(isEnable);
    }
}

}  // namespace Tarnwick
