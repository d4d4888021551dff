#pragma once

#include <vector>

#include "data/kinds/ingame_object_type.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "session/audio/audio_name.h"

namespace Engine {
class Outline;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

class AttackData;
class CharacterBase;

/// A gun, which turns a hit into a pooled bullet.
class GunController : public Engine::Component {
public:
    /// Fires at where the target is now. Nothing happens without a target or a bullet.
    void Shoot(const Engine::Transform* target, const AttackData& data, CharacterBase* shooter) const;
    void SetOutline(bool isActive) const;

private:
    Engine::LayerMask _bulletLayerMask;
    EIngameObjectType _projectileType = EIngameObjectType::Pool_Bullet;
    Engine::Ref<Engine::Transform> _fireTf;
    Engine::OptionalRef<Engine::ParticleSystem> _fireFX;
    std::vector<AudioName> _sfxPool;  ///< Each shot plays one of these.
    Engine::OptionalRef<Engine::Outline> _outline;

    ENGINE_COMPONENT(GunController, Engine::Component, _bulletLayerMask, _projectileType, _fireTf, _fireFX, _sfxPool,
                     _outline)
};

}  // namespace Tarnwick
