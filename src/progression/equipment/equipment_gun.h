#pragma once

#include <functional>

#include "data/kinds/stat_type.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

struct AnimData;
class CharacterBase;

/// A gun's animated body, whose shooting clip times the shots.
class Equipment_Gun_Model : public Engine::Component {
public:
    std::function<void()> onShootEvent;
    std::function<void()> onShootDoneEvent;

    void Animate(const AnimData& data);

private:
    void OnTriggerShoot();
    void OnTriggerShootDone();

    Engine::Ref<Engine::Animator> anim;
    Engine::OptionalRef<Engine::ParticleSystem> shootFX;

    ENGINE_COMPONENT(Equipment_Gun_Model, Engine::Component, anim, shootFX, OnTriggerShoot, OnTriggerShootDone)
};

/// One gun: it turns towards its target, and fires for as long as it is aimed.
class Equipment_Gun : public Engine::Component {
public:
    /// Picks the sound of a shot.
    enum class ETierType : int { Tier3 = 0, Tier4 = 1, Tier5 = 2 };

    void Init(CharacterBase* owner);
    /// Null stops the fire and turns the gun back.
    void SetTarget(Engine::Transform* target);
    void SetStat(EStatType type, float value);
    void PlayAnimShoot(bool isShooting);

private:
    static constexpr float ROTATE_SPEED = 20.0f;
    /// How many degrees off its aim it may open fire.
    static constexpr float FIRE_MIN_ROTATION_VALUE = 5.0f;

    void Update() override;
    void OnShoot();
    void OnShootDone() { PlayAnimShoot(false); }
    void PlayShotSound() const;

    Engine::LayerMask bulletLayerMask;
    Engine::Ref<Equipment_Gun_Model> model;
    Engine::Ref<Engine::Transform> fireTf;
    Engine::OptionalRef<Engine::ParticleSystem> fireFX;
    ETierType tierType = ETierType::Tier3;

    Engine::Ref<Engine::Transform> target;
    Engine::Ref<CharacterBase> owner;
    Engine::Quaternion originRot = Engine::Math::IDENTITY;
    bool isFire = false;
    int damage = 0;

    ENGINE_COMPONENT(Equipment_Gun, Engine::Component, bulletLayerMask, model, fireTf, fireFX, tierType)
};
ENGINE_ENUM(Equipment_Gun::ETierType, Tier3, Tier4, Tier5)

}  // namespace Tarnwick
