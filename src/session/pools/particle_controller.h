#pragma once

#include <map>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

/// The effects that the dinosaur always has with it.
enum class EParticleType : int {
    Unknown = -1,
    Move = 0,
    Heal = 1,
    LevelUp = 2,
};
ENGINE_ENUM(EParticleType, Unknown, Move, Heal, LevelUp)

/// One of them, and the particles that show it.
struct ParticleData {
    EParticleType _type = EParticleType::Unknown;
    Engine::Ref<Engine::ParticleSystem> _particle;

    ENGINE_FIELDS(ParticleData, _type, _particle)
};

/// Plays the dinosaur's own effects by kind.
class ParticleController : public Engine::Component {
public:
    /// Refuses a list with an empty or a repeated entry.
    void Init();
    /// Does not restart an effect that is still playing.
    void Play(EParticleType type);
    void Stop(EParticleType type);
    void SetScale(float scale);

private:
    Engine::ParticleSystem* Find(EParticleType type) const;

    std::vector<ParticleData> _datas;
    Engine::Ref<Engine::Transform> _rootTf;
    std::map<EParticleType, ParticleData> _dict;
    bool _isInitialize = false;

    ENGINE_COMPONENT(ParticleController, Engine::Component, _datas, _rootTf)
};

}  // namespace Tarnwick
