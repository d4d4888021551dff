/*
 * Chooses one target for all the guns from the colliders that the range trigger reports, and lets
 * it go when it dies, gets out of range or attacking is disabled. Init has to run first, since it
 * scales the trigger and subscribes to it. Every change of target passes through SetTarget, which
 * keeps the outline and the guns in step.
 */
#include "progression/equipment/equipment.h"

#include <algorithm>

#include "characters/character_base.h"
#include "characters/enemies/enemy_character.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "progression/equipment/equipment_gun.h"
#include "session/progress/user_data.h"
#include "session/triggers/trigger_receiver_attack_range.h"

namespace Tarnwick {

namespace {

bool IsAlive(CharacterBase* character) {
    return character && !character->IsDie() && character->GetObject().IsActiveInScene();
}

}  // namespace

ENGINE_REGISTER(Equipment)

void Equipment::Init(CharacterBase* owner) {
    for (const auto& gun : _guns) gun->Init(owner);
    _triggerReceiver->Init();
    _triggerReceiver->SetScale(RangeScale());
    _triggerReceiver->OnReceiveTriggerEnter.AddOnce(this, &Equipment::CheckTargetByCollider);
    // Stay is heard too, so an enemy turned down on entry for being farther than the target can
    // still be taken later.
    _triggerReceiver->OnReceiveTriggerStay.AddOnce(this, &Equipment::CheckTargetByCollider);
}

void Equipment::SetStat(EStatType type, float value) {
    for (const auto& gun : _guns) gun->SetStat(type, value);
}

void Equipment::DisableAttack() {
    _triggerReceiver->GetObject().SetActive(false);
    SetTarget(nullptr);
}

void Equipment::EnableAttack() {
    _triggerReceiver->GetObject().SetActive(true);
}

void Equipment::CheckDisableTarget(const Engine::Transform* target) {
    if (!target || _target == target) SetTarget(nullptr);
}

float Equipment::RangeScale() {
    // Level 2 gives a range of 2 * 9 = 18; level 5 is held at 3, which gives 27.
    return static_cast<float>(std::min(MAX_RANGE_SCALE, UserData::Level()));
}

void Equipment::Update() {
    if (!_target) return;
    const float range = GUN_FIRE_RANGE * RangeScale();
    // An enemy that the guns killed by themselves is not reported: the dinosaur only names its own target.
    if (SqrDistanceTo(*_target) >= range * range || !IsAlive(_targetCharacter)) SetTarget(nullptr);
}

void Equipment::CheckTargetByCollider(Engine::Collider* collider) {
    auto* enemy = dynamic_cast<EnemyCharacter*>(CharacterBase::Identify(collider));
    if (!IsAlive(enemy) || UserData::Level() < enemy->DetectLevel()) return;

    Engine::Transform& candidate = collider->GetTransform();
    // Only a strictly nearer enemy takes over. Reports of the present target tie with it and end
    // here.
    if (_target && SqrDistanceTo(candidate) >= SqrDistanceTo(*_target)) return;
    _targetCharacter = enemy;
    SetTarget(&candidate);
}

// Dropping the target leaves _targetCharacter as it was; Update reads it only while _target is
// set.
void Equipment::SetTarget(Engine::Transform* target) {
    _target = target;
    _triggerReceiver->EnableOutline(target != nullptr);
    for (const auto& gun : _guns) gun->SetTarget(target);
}

float Equipment::SqrDistanceTo(const Engine::Transform& other) const {
    return Engine::Math::SqrLength(other.Position() - GetTransform().Position());
}

}  // namespace Tarnwick
