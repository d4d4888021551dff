/*
 * Keeps one particle effect for each key, attached to the camera's transform at a fixed offset,
 * and remembers the one started last. `Init` has to come before `Add`, which attaches an effect at
 * once and does not do so again later. `Play` does not stop another effect; `StopCurrPlaying` is
 * there for that.
 */
#include "world/zones/zone_background_particle_view.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using namespace Engine;

namespace {
constexpr Quillane::LogClassPrinter LOG("ZoneBackgroundParticleView", "#6fbf73");
}

void ZoneBackgroundParticleView::Init(Transform* camTf) {
    if (std::exchange(_isInit, true)) return;
    _camTf = camTf;
}

void ZoneBackgroundParticleView::Add(int key_id, ParticleSystem* particle) {
    // A key already taken keeps its first effect, and the new one is not moved.
    if (particle && _particles.try_emplace(key_id, particle).second) SetTransform(particle->GetTransform());
}

bool ZoneBackgroundParticleView::ContainsParticle(int key_id) const {
    if (!_isInit) {
        LOG.Error("초기화를 수행하지 않았습니다.");
        return false;
    }
    if (_particles.contains(key_id)) return true;
    LOG.Warning("key_id {0}의 데이터가 존재하지 않습니다.", key_id);
    return false;
}

void ZoneBackgroundParticleView::SetTransform(Transform& tf) const {
    tf.SetParent(_camTf);
    tf.SetLocalRotation(Math::IDENTITY);
    tf.SetLocalPosition(FIXED_PARTICLE_POS);
}

// An effect whose last leaves are still falling counts as stopped, so that stepping back into its zone restarts it.
void ZoneBackgroundParticleView::Play(int key_id) {
    // The check comes first because `[]` would insert an empty entry for an unknown key.
    if (!ContainsParticle(key_id) || _particles[key_id]->IsEmitting()) return;
    _particles[key_id]->Play();
    _currPlayingId = key_id;
}

void ZoneBackgroundParticleView::Stop(int key_id) {
    if (!ContainsParticle(key_id) || !_particles[key_id]->IsPlaying()) return;
    _particles[key_id]->Stop();
    _currPlayingId = NONE;
}

void ZoneBackgroundParticleView::StopCurrPlaying() {
    if (_currPlayingId != NONE) Stop(_currPlayingId);
}

}  // namespace Tarnwick
