#pragma once

#include <string_view>

#include "characters/model/character_model.h"

namespace Engine {
class Texture;
}

namespace Tarnwick {

/// An enemy's model: it flashes when hit, turns ashen when it dies, lies a while, and sinks into the ground.
class EnemyModel : public CharacterModel {
public:
    /// The head points from the first to the second.
    Engine::Transform* CenterTf() const { return _centerTf; }
    Engine::Transform* PointerTf() const { return _pointerTf; }

    /// Whatever is left of a death is cleared away first.
    void SetActiveModel(bool isActive);
    /// Lights the skin up for a moment.
    void Flash();

private:
    static constexpr std::string_view PATH_TEXTURE_DIE = "Texture/Die";
    static constexpr float MAX_WAIT_DIE_TIME = 2.0f;
    static constexpr float MAX_DISAPPEAR_TIME = 3.0f;
    static constexpr float DISAPPAER_Y_VALUE = 10.0f;

    void OnInit() override;
    void OnDieDone() override { Disappear(); }
    void OnDie() override;

    Engine::Routine Co_Flash();
    void SetGlow(Engine::Color glow);
    void Disappear();
    Engine::Routine Co_Disappear();
    void FinishDisappear();

    Engine::Asset<Engine::Texture> _originTexture;
    Engine::Ref<Engine::Transform> _centerTf;
    Engine::Ref<Engine::Transform> _pointerTf;
    Engine::Color _flashColor{0.55f, 0.5f, 0.45f, 1.0f};
    float _flashTime = 0.16f;

    Engine::Asset<Engine::Texture> _dieTexture;
    Engine::RoutineHandle _coFlash;
    Engine::RoutineHandle _coDisappear;
    Engine::Color _originColor = Engine::Color::White();

    ENGINE_COMPONENT(EnemyModel, CharacterModel, _originTexture, _centerTf, _pointerTf, _flashColor, _flashTime)
};

}  // namespace Tarnwick
