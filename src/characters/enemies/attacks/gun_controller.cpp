/*
 * Takes a bullet from the pool, places it at the muzzle and hands it the target's position and the
 * damage, then plays a random shot sound.
 */
#include "characters/enemies/attacks/gun_controller.h"

#include "characters/character_base.h"
#include "characters/items/projectile.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/outline.h"
#include "session/audio/audio_helper.h"
#include "session/pools/ingame_object_pool.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(GunController)

void GunController::Shoot(const Transform* target, const AttackData& data, CharacterBase* shooter) const {
    if (!target) return;
    IngameObject* pooled = IngameObjectPool::Get(_projectileType);
    auto* bullet = dynamic_cast<Projectile*>(pooled);
    if (!bullet) {
        // Something of another type came out of the pool; it goes back, or the pool would lose it.
        if (pooled) IngameObjectPool::Return(_projectileType, pooled);
        return;
    }

    if (_fireFX) _fireFX->Play();
    bullet->GetTransform().SetPosition(_fireTf->Position());
    // Only the damage number travels with the bullet, not whether the hit was critical.
    bullet->SetShootInfo(target->Position(), data.Damage(), _bulletLayerMask, shooter);

    // With no sounds there is no index to draw, and the shot stays silent.
    if (_sfxPool.empty()) return;
    AudioHelper::PlaySFX(_sfxPool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_sfxPool.size())))]);
}

void GunController::SetOutline(bool isActive) const {
    if (_outline) _outline->SetEnabled(isActive);
}

}  // namespace Tarnwick
