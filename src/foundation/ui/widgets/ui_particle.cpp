/*
 * Draws a particle system as part of a canvas: the system's own renderer is switched off on
 * waking, and its particles become quads in this element's mesh. Each late update steps the system
 * by hand and marks the mesh stale; building the mesh then reads the particles as they stand.
 */
#include "foundation/ui/widgets/ui_particle.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace Quillane {
namespace {

using Engine::Vector2;

// Without a sprite there is no texture, and the region is the whole 0 to 1 UV range.
Engine::Sprite::Region RegionOf(const Engine::ParticleSystem* system) {
    const bool hasSprite = system != nullptr && system->GetSprite();
    return hasSprite ? system->GetSprite()->GetRegion() : Engine::Sprite::Region{nullptr, {0, 0, 1, 1}};
}

void AddParticle(Engine::UIMesh& mesh, const Engine::Particle& particle, Vector2 center, Vector2 uvMin, Vector2 uvMax) {
    // The size applies after the turn, along the canvas's axes: a turning particle that is not square shears.
    const float angle = -particle.rotation * Engine::Math::DEG_TO_RAD;
    // Size (2, 1) turned by 90 degrees gives across (0, -0.5) and upward (1, 0): the quad stays 2
    // wide and 1 high while its picture turns.
    const Vector2 across = Vector2(std::cos(angle), std::sin(angle)) * particle.size * 0.5f;
    const Vector2 upward = Vector2(-std::sin(angle), std::cos(angle)) * particle.size * 0.5f;
    const auto corner = [&](Vector2 offset, Vector2 uv) {
        return Engine::DrawVertex{{center + offset, 0.0f}, uv, particle.color};
    };
    mesh.AddQuad(corner(-across - upward, uvMin), corner(upward - across, {uvMin.x, uvMax.y}),
                 corner(across + upward, uvMax), corner(across - upward, {uvMax.x, uvMin.y}));
}

}  // namespace

ENGINE_REGISTER(UIParticle)

Engine::Asset<const Engine::Texture> UIParticle::MainTexture() const {
    return RegionOf(_particle).texture;
}

void UIParticle::Replay() {
    if (_particle) {
        _particle->Simulate(0.0f, _withChildren, true);
        MarkMeshStale();
    }
}

void UIParticle::Awake() {
    _particle = GetComponent<Engine::ParticleSystem>();
    if (_particle) {
        _particle->SetRendererEnabled(false);
    }
}

void UIParticle::Start() {
    if (_particle) {
        _particle->Simulate(0.0f, _withChildren);  // Takes over before the system can step its first frame itself.
    }
}

void UIParticle::LateUpdate() {
    if (!_particle) {
        return;
    }
    // Stepping by hand means choosing the clock here: a system on unscaled time runs on while the
    // game's time is slowed or stopped.
    _particle->Simulate(_particle->UsesUnscaledTime() ? Engine::Time::UnscaledDelta() : Engine::Time::Delta(),
                        _withChildren);
    MarkMeshStale();
}

void UIParticle::BuildMesh(Engine::UIMesh& mesh) {
    if (!IsActiveAndEnabled() || !_particle || _particle->Particles().empty()) {
        return;
    }
    const Engine::Sprite::Region region = RegionOf(_particle);
    mesh.state.texture = region.texture;
    mesh.state.blend = _particle->Blend();

    const auto* canvas = GetObject().GetComponentInParent<Engine::Canvas>();
    const bool isShapeScaled = canvas != nullptr && _particle->Scaling() == Engine::EParticleScaling::Shape;
    // Only positions are divided, not sizes: at a scale factor of 2, a particle at 100 is drawn at
    // 50.
    const float divisor = isShapeScaled ? canvas->ScaleFactor() : 1.0f;
    for (const Engine::Particle& particle : _particle->Particles()) {
        // The tile is a fraction of the sprite's region, not of the texture: a region from 0.5 to
        // 1 and a tile from 0.25 to 0.5 give 0.625 to 0.75.
        const Engine::Rect tile = _particle->Sheet().Tile(particle.Age());
        AddParticle(mesh, particle, LocalPosition(particle) / divisor, region.uv.Min() + tile.Min() * region.uv.Size(),
                    region.uv.Min() + tile.Max() * region.uv.Size());
    }
}

Vector2 UIParticle::LocalPosition(const Engine::Particle& particle) const {
    const Engine::Transform& self = GetTransform();
    if (_particle->SimulationSpace() == Engine::ESimulationSpace::World) {
        return self.InverseTransformPoint(particle.position);
    }
    const Engine::Transform* space = _particle->CustomSimulationSpace();
    // With a custom space that is missing or is this very transform, the position is taken as
    // local already.
    if (_particle->SimulationSpace() == Engine::ESimulationSpace::Custom && space != nullptr && space != &self) {
        return self.InverseTransformPoint(space->TransformPoint(particle.position));
    }
    return particle.position;
}

}  // namespace Quillane
