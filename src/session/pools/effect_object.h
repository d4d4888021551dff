#pragma once

#include "engine/particles/particle_system.h"
#include "foundation/pools/pool_object.h"
#include "session/pools/effect_type.h"

namespace Tarnwick {

/// A pooled effect: take it, place it and play it. It goes back to its pool when its last particle is gone.
class EffectObject : public Engine::Component, public Quillane::IPoolObject, public Engine::IParticleStopListener {
public:
    void Play();
    void Stop();
    /// Grows it by `scale` steps; 0 is its template's size.
    void SetScale(float scale);
    void SetScale(Engine::Vector3 scale);

    void OnGenerate() override;
    void OnTerminate() override { _particle = nullptr; }

private:
    void OnParticleSystemStopped() override;

    EEffectType _type = EEffectType::Unknown;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::ParticleSystem> _particle;
    float _scaleFactor = 0.25f;
    Engine::Vector3 _originScale = Engine::Math::ONE;

    ENGINE_COMPONENT(EffectObject, Engine::Component, _type, _transform, _particle, _scaleFactor)
};

}  // namespace Tarnwick
