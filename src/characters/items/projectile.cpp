/*
 * Moves a pooled bullet by hand each frame and turns its trigger contacts into damage. OnGet
 * re-arms it, and SetShootInfo must follow, since the velocity is zeroed on return and the bullet
 * would otherwise hang still until its time is up.
 */
#include "characters/items/projectile.h"

#include "characters/character_base.h"
#include "characters/collider_registry.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(Projectile)

Projectile* Projectile::Identify(const Collider* collider) {
    return ColliderRegistry<Projectile>::Find(collider);
}

void Projectile::OnInit() {
    ColliderRegistry<Projectile>::Add(_col, this);
}

void Projectile::OnRelease() {
    ColliderRegistry<Projectile>::Remove(_col);
    _col = nullptr;
}

void Projectile::OnGet() {
    _isCollision = false;
    _lastCollisionTime = Time::Scaled();
}

void Projectile::SetShootInfo(Vector3 targetPos, int damage, LayerMask layer, ICharacter* owner) {
    _layer = layer;
    _owner = owner;
    _attackData.SetDamage(static_cast<float>(damage));

    // Normalised, so distance does not alter the speed: from (0,1,0) at a target of (0,0,10) the
    // direction is (0,0,1), and the velocity 50 along z.
    const Vector3 direction = Math::Normalize(targetPos + Math::UP - GetTransform().Position());
    GetTransform().SetRotation(Math::LookRotation(direction));
    _velocity = direction * _moveSpeed;
}

void Projectile::Update() {
    if (_isCollision) return;
    GetTransform().SetPosition(GetTransform().Position() + _velocity * Time::Delta());
    if (Time::Scaled() - _lastCollisionTime >= LIVE_TIME) Return();
}

void Projectile::OnTriggerEnter(Collider* other) {
    if (_isCollision || !other) return;
    if (TryHitCharacter(*other) || other->Layer() == Layers::Find(STRING_GROUND)) {
        // Set before the return, so that a further contact in the same flight cannot deal damage
        // again.
        _isCollision = true;
        Return();
    }
}

bool Projectile::TryHitCharacter(const Collider& other) {
    CharacterBase* character = _layer.Contains(other.Layer()) ? CharacterBase::Identify(&other) : nullptr;
    // A dead character does not stop the bullet, which flies on through the body.
    if (!character || character->IsDie()) return false;
    character->Damage(_attackData, _owner);
    return true;
}

}  // namespace Tarnwick
