/*
 * Turns a gun towards its target and lets the animation decide when bullets leave. Update aims
 * and, once close enough, switches the shooting animation on; the model's trigger methods then
 * call back into the gun, first to launch a pooled bullet and later to end the cycle. Init wires
 * those callbacks, so it has to run before any shot.
 */
#include "progression/equipment/equipment_gun.h"

#include "characters/character_base.h"
#include "characters/items/projectile.h"
#include "characters/model/anim_data.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "foundation/logging/log_printer.h"
#include "session/audio/audio_helper.h"
#include "session/pools/ingame_object_pool.h"

namespace Tarnwick {

namespace {

namespace Math = Engine::Math;

constexpr Quillane::LogClassPrinter LOG("Equipment_Gun_Model", "00D338");

}  // namespace

ENGINE_REGISTER(Equipment_Gun_Model)
ENGINE_REGISTER(Equipment_Gun)

void Equipment_Gun_Model::Animate(const AnimData& data) {
    if (!anim) return LOG.Error("_anim이 null입니다.");
    if (data.AnimType == EAnimType::Unknown) return LOG.Error("AnimType이 Unknown입니다.");

    // The enum value's name is the key, so the animator's parameters must be named exactly like
    // the EAnimType values.
    const std::string name = Engine::EnumName(data.AnimType);
    switch (data.AnimParamType) {
        case EAnimParamType::Int: return anim->SetInteger(name, data.Param_Int);
        case EAnimParamType::Float: return anim->SetFloat(name, data.Param_Float);
        case EAnimParamType::Bool: return anim->SetBool(name, data.Param_Bool);
        case EAnimParamType::Trigger: return anim->SetTrigger(name);
        default: return LOG.Error("{0}의 AnimParamType이 유효하지 않습니다.", name);
    }
}

void Equipment_Gun_Model::OnTriggerShoot() {
    if (shootFX) shootFX->Play();
    if (onShootEvent) onShootEvent();
}

void Equipment_Gun_Model::OnTriggerShootDone() {
    if (onShootDoneEvent) onShootDoneEvent();
}

void Equipment_Gun::Init(CharacterBase* owner) {
    this->owner = owner;
    model->onShootEvent = [this] { OnShoot(); };
    model->onShootDoneEvent = [this] { OnShootDone(); };
    // SetTarget turns the gun back to this rotation, so it must be taken before the gun first
    // aims.
    originRot = GetTransform().LocalRotation();
}

void Equipment_Gun::SetTarget(Engine::Transform* target) {
    this->target = target;
    // A switch from one target to another lets the running cycle go on; only losing the target
    // resets rotation and fire.
    if (target) return;
    GetTransform().SetLocalRotation(originRot);
    PlayAnimShoot(false);
}

void Equipment_Gun::SetStat(EStatType type, float value) {
    if (type == EStatType::Gun_Speed) model->Animate(AnimData::Float(EAnimType::FireSpeed, value));
    // Rounded up, so 12.1 becomes 13 and a small positive value still does 1.
    if (type == EStatType::Gun_Damage) damage = Math::CeilToInt(value);
}

void Equipment_Gun::PlayAnimShoot(bool isShooting) {
    isFire = isShooting;
    model->Animate(AnimData::Bool(EAnimType::Shoot, isShooting));
}

void Equipment_Gun::Update() {
    if (!target) return;
    Engine::Transform& pose = GetTransform();
    const Engine::Quaternion aim = Math::LookRotation(target->Position() - pose.Position());
    // With a frame of 1/60 s the factor is 20/60, a third of the remaining turn: 9 degrees off
    // becomes about 6, then about 4, which is within the 5 allowed.
    pose.SetRotation(Math::Lerp(pose.Rotation(), aim, Engine::Time::Delta() * ROTATE_SPEED));
    // isFire keeps the animation from being switched on again each frame. OnShootDone clears it,
    // so the aim is checked anew before the next cycle.
    if (!isFire && Math::Angle(aim, pose.Rotation()) <= FIRE_MIN_ROTATION_VALUE) PlayAnimShoot(true);
}

void Equipment_Gun::OnShoot() {
    // The clip can still reach its shoot event after the target is gone.
    if (!target) return;
    IngameObject* pooled = IngameObjectPool::Get(EIngameObjectType::Pool_Bullet);
    auto* bullet = dynamic_cast<Projectile*>(pooled);
    if (!bullet) {
        // An object of another type goes back, or the pool would be one short.
        if (pooled) pooled->Return();
        return;
    }
    if (fireFX) fireFX->Play();
    bullet->GetTransform().SetPosition(fireTf->Position());
    bullet->SetShootInfo(target->Position(), damage, bulletLayerMask, owner);
    PlayShotSound();
}

void Equipment_Gun::PlayShotSound() const {
    switch (tierType) {
        case ETierType::Tier3: AudioHelper::PlaySFX(AudioName::ShotBullet_Tier3, 0.1f); break;
        case ETierType::Tier4: AudioHelper::PlaySFX(AudioName::ShotBullet_Tier4_0, 0.2f); break;
        case ETierType::Tier5: AudioHelper::PlaySFX(AudioName::ShotBullet_Tier5_0, 0.2f); break;
    }
}

}  // namespace Tarnwick
