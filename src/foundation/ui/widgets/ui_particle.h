#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/graphic.h"

namespace Engine {
class ParticleSystem;
class Texture;
struct Particle;
}  // namespace Engine

namespace Quillane {

/// Draws the particle system on its object as part of the UI, so that masks, draw order and canvas scale apply to it.
/// It switches the system's own drawing off and steps the system itself.
class UIParticle : public Engine::Graphic {
public:
    UIParticle() { SetTakesHits(false); }

    /// Whether the systems below are stepped and replayed too.
    bool WithChildren() const { return _withChildren; }
    /// None if the object has no particle system; nothing is drawn then.
    Engine::ParticleSystem* Particle() const { return _particle; }
    /// The texture that the particles are drawn with; none draws them plain.
    Engine::Asset<const Engine::Texture> MainTexture() const;

    /// Starts the system again from its beginning.
    void Replay();

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void BuildMesh(Engine::UIMesh& mesh) override;
    Engine::Vector2 LocalPosition(const Engine::Particle& particle) const;

    bool _withChildren = true;
    Engine::Ref<Engine::ParticleSystem> _particle;

    ENGINE_COMPONENT(UIParticle, Engine::Graphic, _withChildren, Replay)
};

}  // namespace Quillane
