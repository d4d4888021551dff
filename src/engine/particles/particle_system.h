#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/render/flat_renderer.h"
#include "engine/scene/asset.h"

namespace Engine {

class Sprite;

/// For a component on a particle system's object.
class IParticleStopListener {
public:
    virtual ~IParticleStopListener() = default;
    /// The system has stopped emitting and its last particle, and its children's, is gone.
    virtual void OnParticleSystemStopped() = 0;
};

/// Emits, moves and draws small pictures. Playing and stopping reach the systems below it, so an effect is a tree of
/// systems driven through its root. It runs the same without a screen, and never draws on the game's random numbers.
class ParticleSystem : public FlatRenderer {
public:
    /// Starts a fresh cycle, unless it is emitting already. Particles from before live on.
    void Play();
    /// Ends the emission and lets the particles live out their time.
    void Stop();
    /// Removes every particle.
    void Clear();
    void StopAndClear();
    /// True from `Play` until the last particle of the tree is gone.
    bool IsPlaying() const;
    bool IsEmitting() const { return _isEmitting; }

    /// Steps the simulation by hand, after which the frames no longer do until the next `Play`.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    std::span<const Particle> Particles() const { return _particles; }

    /// For a caller that draws the particles itself.
    void SetRendererEnabled(bool isEnabled) { _isRendererEnabled = isEnabled; }
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    BlendMode Blend() const { return _blend; }
    const TextureSheet& Sheet() const { return _sheet; }
    ESimulationSpace SimulationSpace() const { return _space; }
    Transform* CustomSimulationSpace() const { return _customSpace; }
    EParticleScaling Scaling() const { return _scaling; }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    int MaxParticles() const { return _maxParticles; }
    void SetStartColor(Color color);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Bounds DrawBounds() const override;
    void Draw(const CameraView& view, DrawList& list) override;

    std::vector<ParticleSystem*> Tree() const;
    void Begin();
    void Advance(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    void ChoosePath(Vector3& position, Vector3& direction);
    void Shade(Particle& particle) const;
    /// Null for the world.
    const Transform* Frame() const;
    /// How much larger the object's scale makes particles look.
    float Magnification() const;

    // Emission.
    bool _playOnEnable = true;
    bool _loop = false;
    bool _prewarm = false;  ///< Begins as if it had been running for a particle's life.
    bool _unscaledTime = false;
    float _delay = 0;
    float _duration = 0;  ///< Of one cycle; each begins with the burst.
    int _burst = 0;
    float _rate = 0;  ///< Particles a second.
    int _maxParticles = 200;
    EEmitterShape _shape = EEmitterShape::Sphere;
    float _radius = 0;
    float _angle = 25;
    Vector3 _box{1};

    // Motion.
    FloatRange _lifetime{1, 1};
    FloatRange _speed;
    FloatRange _rotation;
    FloatRange _spin;
    Vector3 _drift{};  ///< A wind added to every particle's velocity.
    float _gravity = 0;
    float _drag = 0;
    ESimulationSpace _space = ESimulationSpace::Local;
    OptionalRef<Transform> _customSpace;
    EParticleScaling _scaling = EParticleScaling::Hierarchy;

    // Look.
    Asset<Sprite> _sprite;
    BlendMode _blend = BlendMode::Alpha;
    EParticleFacing _facing = EParticleFacing::Camera;
    FloatRange _size{1, 1};
    float _stretch = 1;          ///< Height over width.
    std::vector<Color> _colors;  ///< Each particle takes one; white without any.
    std::optional<Color> _endColor;
    Curve _sizeOverLife = Curve::Constant(1);
    Curve _alphaOverLife = Curve({{0.6f, 1}, {1, 0}});
    TextureSheet _sheet;
    bool _onTop = false;  ///< Not hidden by what is in front.
    float _overKept = 1;  ///< How much of it is drawn over what is kept in sight (`SeenThrough`), such as the dinosaur.

    std::vector<Particle> _particles;
    RandomStream _random;
    float _cycleTime = 0;
    float _owedParticles = 0;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isStopPending = false;
    bool _isHandStepped = false;
    bool _isRendererEnabled = true;

    ENGINE_COMPONENT(ParticleSystem, FlatRenderer, _playOnEnable, _loop, _prewarm, _unscaledTime, _delay, _duration,
                     _burst, _rate, _maxParticles, _shape, _radius, _angle, _box, _lifetime, _speed, _rotation, _spin,
                     _drift, _gravity, _drag, _space, _customSpace, _scaling, _sprite, _blend, _facing, _size, _stretch,
                     _colors, _endColor, _sizeOverLife, _alphaOverLife, _sheet, _onTop, _overKept, Play, Stop, Clear)
};

}  // namespace Engine
