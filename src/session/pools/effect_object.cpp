/*
 * Plays, stops and scales one pooled effect, and returns it to `EffectPool` under its own kind
 * once its particle system has stopped.
 */
#include "session/pools/effect_object.h"

#include "engine/engine.h"
#include "session/pools/effect_pool.h"

namespace Tarnwick {

ENGINE_REGISTER(EffectObject)

void EffectObject::Play() {
    if (_particle) _particle->Play();
}

void EffectObject::Stop() {
    if (_particle) _particle->Stop();
}

void EffectObject::SetScale(float scale) {
    // Steps are added, not multiplied: at a factor of 0.25, two steps add 0.5.
    SetScale(_originScale + _scaleFactor * scale);
}

void EffectObject::SetScale(Engine::Vector3 scale) {
    if (_transform) _transform->SetLocalScale(scale);
}

void EffectObject::OnGenerate() {
    _originScale = GetTransform().LocalScale();
}

void EffectObject::OnParticleSystemStopped() {
    EffectPool::Return(_type, this);
}

}  // namespace Tarnwick
