/*
 * Keeps a map of the characters standing in the lava and damages each at a fixed interval. The
 * trigger callbacks add and remove entries, Update gathers those whose interval has passed, and
 * Burn hurts them one by one. Entries age even while the player's level is too low.
 */
#include "world/field/lava_ground.h"

#include "characters/attack_data.h"
#include "characters/character_base.h"
#include "engine/engine.h"
#include "session/pools/effect_pool.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

using namespace Engine;

namespace {
constexpr EEffectType DAMAGE_EFFECT_TYPE = EEffectType::FireDamage;
}

ENGINE_REGISTER(LavaGround)

void LavaGround::OnTriggerEnter(Collider* other) {
    if (!other || !_layerMask.Contains(other->Layer())) return;
    if (ICharacter* character = CharacterBase::Identify(other)) {
        // Entering at 10.0 makes the first burn due at 11.0; a repeated enter keeps the older
        // time.
        _characters.try_emplace(other, CharacterInLavaInfo{character, Time::Scaled()});
    }
}

void LavaGround::OnTriggerExit(Collider* other) {
    _characters.erase(other);
}

void LavaGround::Update() {
    if (_characters.empty() || UserData::Level() < _damageLevel) return;
    // A burn may kill, and a death may change who is in the lava.
    std::vector<Ref<Collider>> due;
    for (const auto& [collider, info] : _characters) {
        if (Time::Scaled() - info.lastDamageTime >= INTEVAL) due.push_back(collider);
    }
    for (const Ref<Collider>& collider : due) Burn(collider);
}

void LavaGround::Burn(const Ref<Collider>& collider) {
    CharacterInLavaInfo* info = _characters.TryGet(collider);
    // An earlier burn in the same pass may have removed this entry.
    if (!info) return;
    info->lastDamageTime = Time::Scaled();
    // The character is copied out because Damage may erase the entry that info points to.
    const Ref<ICharacter> character = info->character;

    if (character && collider) {
        AttackData hit;
        hit.SetDamage(DAMAGE);
        character->Damage(hit, nullptr);
    }
    if (!character || !collider || character->IsDie()) {
        _characters.erase(collider);
    } else if (EffectObject* effect = EffectPool::Get(DAMAGE_EFFECT_TYPE)) {
        effect->GetTransform().SetPosition(character->GetTransform().Position());
        effect->Play();
    }
}

}  // namespace Tarnwick
