/*
 * Deals damage in a cone ahead of the ally, repeatedly while a breath lasts or once for a wave.
 * Both skills strike through StrikeCone, and their pooled visuals take no part in the damage. For
 * the breath, OnStartSkill shows the fire and starts the count, Cal_Skill fixes the damage and
 * sets the burn going, OnUpdateDuration strikes and OnDoneDuration ends it.
 */
#include "characters/skills/cone_skills.h"

#include "characters/character_base.h"
#include "characters/growth.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/pools/effect_pool.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

constexpr LogClassPrinter LOG("SkillInst", "853104");

constexpr std::string_view LAYER_ENEMY = "Enemy";
constexpr float CONE_ANGLE = 20.0f;
constexpr float CONE_RADIUS = 15.0f;

void StrikeCone(const Transform& ally, float damage) {
    const Vector3 apex = ally.Position();
    const Vector3 forward = ally.Forward();
    AttackData hit;
    hit.SetDamage(damage);
    for (const Collider* collider : Physics::OverlapSphere(apex, CONE_RADIUS, Layers::Mask({LAYER_ENEMY}))) {
        // CONE_ANGLE is the full width, so an enemy must be less than 10 degrees off the forward
        // axis. One 10 ahead and 1 aside is at about 5.7 degrees and is hit; one 4 ahead and 1
        // aside is at about 14 and is not. The collider's position counts, not its edge.
        if (Math::Angle(forward, collider->GetTransform().Position() - apex) >= CONE_ANGLE / 2.0f) continue;
        if (CharacterBase* enemy = CharacterBase::Identify(collider)) enemy->Damage(hit, nullptr);
    }
}

}  // namespace

void Skill_BreathAttack::OnStartSkill() {
    // An effect of an earlier cast may still be held, and overwriting `_effect` below would lose
    // it.
    StopEffect();
    Transform* mouth = Owner().onGetEffectTf(EEffectType::FireBreath);
    if (!mouth) {
        LOG.Error("스킬 위치 불러오기 실패");
        return;
    }

    _effect = EffectPool::Get(EEffectType::FireBreath);
    if (_effect) {
        _effect->GetTransform().SetParent(mouth);
        _effect->GetTransform().SetLocalPosition(Math::ZERO);
        _effect->GetTransform().SetLocalRotation(Math::IDENTITY);
        _effect->Play();
    }
    if (SkillInstData* fire = Effect(0)) fire->SetCountDuration(true);
}

void Skill_BreathAttack::Cal_Skill(AttackData& attackData) {
    const SkillInstData* fire = Effect(0);
    // A further clip event during the burn is ignored, so the damage stays that of the first.
    if (_isBurning || !fire) return;
    _isBurning = true;
    _skillDamage = fire->Value * static_cast<float>(attackData.Damage());
}

void Skill_BreathAttack::OnUpdateDuration() {
    // More than a full second must pass. After a strike at 10.0, a frame at 11.0 does nothing; one
    // at 11.02 strikes, and the next wait runs from there.
    if (!_isBurning || Time::Scaled() - _lastDamageTime <= MAX_ELAPSED_DMG_TIME) return;
    _lastDamageTime = Time::Scaled();
    StrikeCone(Owner().character->GetTransform(), _skillDamage);
}

void Skill_BreathAttack::OnDoneDuration() {
    if (!std::exchange(_isBurning, false)) return;
    AnimateSkill(false);
    StopEffect();
}

void Skill_BreathAttack::StopEffect() {
    EffectObject* effect = std::exchange(_effect, nullptr);
    if (!effect) return;
    effect->GetTransform().SetParent(nullptr);
    effect->Stop();
}

void Skill_WaveAttack::OnStartSkill() {
    BehaviourExtensions::SwapCoroutine(*Owner().character, _coSkillEffect, Co_SkillEffect());
}

Routine Skill_WaveAttack::Co_SkillEffect() {
    co_await Seconds(EFFECT_DELAY_TIME);
    EffectObject* effect = EffectPool::Get(EEffectType::IceWave);
    if (!effect) co_return;

    // Read after the delay, so the effect appears where the ally stands by then.
    const Transform& ally = Owner().character->GetTransform();
    effect->GetTransform().SetPosition(ally.Position() + Math::UP);
    effect->GetTransform().SetRotation(ally.Rotation() * Math::Euler(EFFECT_FIXED_ROT));
    // The scale follows the level in UserData and is only visual; the strike's reach stays
    // CONE_RADIUS.
    effect->SetScale(static_cast<float>(GrowthStep(UserData::Level())));
    effect->Play();
}

void Skill_WaveAttack::Cal_Skill(AttackData& attackData) {
    const SkillInstData* wave = Effect(0);
    if (wave) StrikeCone(Owner().character->GetTransform(), wave->Value * static_cast<float>(attackData.Damage()));
}

void Skill_WaveAttack::OnStopSkill() {
    BehaviourExtensions::ReleaseCoroutine(_coSkillEffect);
}

}  // namespace Tarnwick
