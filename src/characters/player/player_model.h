#pragma once

#include "characters/model/character_model.h"
#include "engine/core/math.h"

namespace Tarnwick {

/// The player's model, which flashes red when hit and has a place for an egg.
class PlayerModel : public CharacterModel {
public:
    /// Starts the flash anew.
    void ChangeDamagedSkin();
    /// Seats an egg on the dinosaur's back; null is harmless.
    void SetEggTransform(Engine::Transform* eggTf);

private:
    void OnInit() override;
    Engine::Routine Co_ChangeDamagedSkin();
    void Tint(Engine::Color albedo, Engine::Color emission);

    Engine::Ref<Engine::Transform> _eggTransform;
    Engine::Curve _damagedAnimCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float _changeDamageSkinTime = 0.5f;
    Engine::Color _originAlbedoColor;
    Engine::RoutineHandle _coChangeDamagedSkin;

    ENGINE_COMPONENT(PlayerModel, CharacterModel, _eggTransform, _damagedAnimCurve, _changeDamageSkinTime)
};

}  // namespace Tarnwick
