#pragma once

#include "engine/core/ordered_map.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class ICharacter;

/// A patch of lava, which burns whoever stays on it.
class LavaGround : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr int DAMAGE = 100;
    /// Seconds before the first burn, and between two.
    static constexpr float INTEVAL = 1.0f;

    Engine::LayerMask HeardLayers() const override { return _layerMask; }
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    struct CharacterInLavaInfo {
        Engine::Ref<ICharacter> character;
        double lastDamageTime = 0;
    };

    void Update() override;
    void Burn(const Engine::Ref<Engine::Collider>& collider);

    int _damageLevel = 1;  ///< Harmless until the player has this level.
    Engine::LayerMask _layerMask;
    Engine::OrderedMap<Engine::Ref<Engine::Collider>, CharacterInLavaInfo> _characters;

    ENGINE_COMPONENT(LavaGround, Engine::Component, _damageLevel, _layerMask)
};

}  // namespace Tarnwick
