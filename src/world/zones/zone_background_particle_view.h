#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tarnwick {

/// The weather of the zones visited so far, carried in front of the camera.
class ZoneBackgroundParticleView {
public:
    static constexpr Engine::Vector3 FIXED_PARTICLE_POS{0, 0, 30};

    void Init(Engine::Transform* camTf);
    /// Nothing when the zone already has an effect.
    void Add(int key_id, Engine::ParticleSystem* particle);
    /// A miss is logged as a warning.
    bool ContainsParticle(int key_id) const;
    /// Attaches an effect to the camera.
    void SetTransform(Engine::Transform& tf) const;
    void Play(int key_id);
    void Stop(int key_id);
    void StopCurrPlaying();

private:
    static constexpr int NONE = -1;

    std::map<int, Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Ref<Engine::Transform> _camTf;
    bool _isInit = false;
    int _currPlayingId = NONE;
};

}  // namespace Tarnwick
