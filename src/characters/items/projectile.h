#pragma once

#include <string_view>

#include "characters/attack_data.h"
#include "characters/character.h"
#include "engine/physics/collider.h"
#include "session/pools/ingame_object.h"

namespace Tarnwick {

/// A bullet. It flies straight, and ends at the first living character of its layers, at the ground, or of old age.
class Projectile : public IngameObject, public Engine::ITriggerListener {
public:
    static Projectile* Identify(const Engine::Collider* collider);

    /// Fires it from where it stands at the point one unit above `targetPos`.
    void SetShootInfo(Engine::Vector3 targetPos, int damage, Engine::LayerMask layer, ICharacter* owner);

    void OnGet() override;
    void OnReturn() override { _velocity = Engine::Math::ZERO; }

private:
    static constexpr std::string_view STRING_GROUND = "Ground";
    static constexpr float LIVE_TIME = 5.0f;

    void OnInit() override;
    void OnRelease() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    bool TryHitCharacter(const Engine::Collider& other);

    Engine::Ref<Engine::Collider> _col;
    float _moveSpeed = 50.0f;

    Engine::Vector3 _velocity{};
    AttackData _attackData;
    Engine::LayerMask _layer;
    Engine::Ref<ICharacter> _owner;
    bool _isCollision = false;
    double _lastCollisionTime = 0.0;  ///< When it left the pool.

    ENGINE_COMPONENT(Projectile, IngameObject, _col, _moveSpeed)
};

}  // namespace Tarnwick
