/*
 * Steps a list of particles, adds new ones and draws each as a quad facing the camera or lying on
 * the ground. Begin opens a run; from then on LateUpdate calls Advance, which ages and moves the
 * live particles, recolours them through Shade and lets EmitDue add more. Stop only ends emission,
 * so a run lasts until neither the system nor one below it is playing, and then the listeners are
 * told. Positions and velocities are kept in the space that Frame returns, null meaning the world,
 * and Emit, DrawBounds and Draw convert through it.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace Engine {
namespace {

constexpr float LONGEST_STEP = 1.0f / 30;

struct ParticleSeeds : RandomStream {};

// A child with a system answers for all below it, since its IsPlaying looks further down too. A
// child without one is searched through, so a plain object in between hides nothing.
bool IsPlayingBelow(const Transform& parent) {
    return std::ranges::any_of(parent.Children(), [](const Transform* child) {
        const auto* system = child->GetComponent<ParticleSystem>();
        return system ? system->IsPlaying() : IsPlayingBelow(*child);
    });
}

}  // namespace

ENGINE_REGISTER(ParticleSystem)

void ParticleSystem::Play() {
    for (ParticleSystem* system : Tree()) {
        system->_isHandStepped = false;
        // One that the frames do not reach would never end, and nor would its tree.
        const bool isStepped = system->IsEnabled() && system->GetObject().IsActiveInScene();
        // A system still emitting keeps its cycle; one that has stopped starts a new run beside
        // the particles it still has.
        if (isStepped && !system->_isEmitting) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Tree()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Tree()) system->_particles.clear();
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

bool ParticleSystem::IsPlaying() const {
    return _isEmitting || !_particles.empty() || IsPlayingBelow(GetTransform());
}

// The hand-stepped mark makes LateUpdate leave the stepping to the caller until Play clears it.
// Without a restart, a system that is not emitting just ages what it has.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* system : withChildren ? Tree() : std::vector{this}) {
        system->_isHandStepped = true;
        if (restart) {
            system->_particles.clear();
            system->Begin();
        }
        system->Advance(seconds);
    }
}

// Particles already born keep the start colour they drew.
void ParticleSystem::SetStartColor(Color color) {
    _colors = {color};
}

void ParticleSystem::Awake() {
    _random = RandomStream(Global<ParticleSeeds>().Next());
}

void ParticleSystem::OnEnable() {
    FlatRenderer::OnEnable();
    // In a tree of systems, the root decides for all.
    const ParticleSystem* root = this;
    while (root->GetObject().Parent() && root->GetObject().Parent()->GetComponent<ParticleSystem>()) {
        root = root->GetObject().Parent()->GetComponent<ParticleSystem>();
    }
    // A child with the setting on still waits if its root has it off.
    if (root->_playOnEnable && !_isEmitting) Begin();
}

void ParticleSystem::OnDisable() {
    FlatRenderer::OnDisable();
    _particles.clear();
    _isEmitting = false;
    // With the pending stop dropped, listeners hear nothing of a run cut short by disabling.
    _isStopPending = false;
}

void ParticleSystem::LateUpdate() {
    if (!_isStopPending) return;
    if (!_isHandStepped) Advance(_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (IsPlaying()) return;
    // Cleared before the calls, so that a listener which plays the system again keeps the mark
    // that Begin sets.
    _isStopPending = false;
    for (auto* listener : GetObject().GetComponents<IParticleStopListener>()) listener->OnParticleSystemStopped();
}

std::vector<ParticleSystem*> ParticleSystem::Tree() const {
    return GetObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Begin() {
    _isEmitting = _isBurstDue = _isStopPending = true;
    _cycleTime = -_delay;
    _owedParticles = 0;
    // The flags come first, since Advance emits only while _isEmitting holds. The delay uses up
    // part of the prewarm: with a delay of 1 s and a longest life of 3 s, about 2 s of emission is
    // run.
    if (_prewarm && _particles.empty()) Advance(_lifetime.max);
}

void ParticleSystem::Advance(float seconds) {
    // The limit of one and a half steps keeps the inner call from splitting again and avoids a
    // tiny last step. For 0.1 s, two steps run here and the last 1/30 s below.
    for (; seconds > LONGEST_STEP * 1.5f; seconds -= LONGEST_STEP) Advance(LONGEST_STEP);

    const float scale = Frame() ? 1 : Magnification();
    // The exponential makes drag independent of step length: two half steps multiply to the same
    // factor as a whole one.
    const float slowing = std::exp(-_drag * seconds);
    // Removal comes before the subtraction, so each survivor keeps a lifetime above zero.
    std::erase_if(_particles, [&](const Particle& particle) { return particle.remainingLifetime <= seconds; });
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * slowing - Math::UP * (_gravity * scale * seconds);
        // Drift is added to the movement and not to the velocity, so drag never wears it down.
        particle.position += (particle.velocity + _drift * scale) * seconds;
        particle.rotation += particle.spin * seconds;
        Shade(particle);
    }
    if (_isEmitting) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
    _cycleTime += seconds;
    if (_cycleTime < 0) return;
    // The fraction carries over. At 50 a second and steps of 1/30 s, 1.67 are owed: one is born
    // and 0.67 stays, so the next step owes 2.33 and gives two.
    _owedParticles += _rate * seconds;
    const float whole = std::floor(_owedParticles);
    _owedParticles -= whole;
    Emit(static_cast<int>(whole) + (std::exchange(_isBurstDue, false) ? _burst : 0));

    if (_cycleTime < _duration) return;
    _cycleTime = 0;
    _isEmitting = _loop;
    // A looping system of zero duration ends a cycle on each step, and would otherwise burst on
    // each.
    _isBurstDue = _loop && _duration > 0;
}

void ParticleSystem::Emit(int count) {
    const Transform& emitter = GetTransform();
    const Transform* frame = Frame();
    // At the limit the count is zero or less and nothing is born; the surplus is dropped, not
    // owed.
    for (count = std::min(count, _maxParticles - static_cast<int>(_particles.size())); count > 0; --count) {
        Particle& particle = _particles.emplace_back();
        ChoosePath(particle.position, particle.velocity);
        particle.velocity *= _speed.Draw(_random);
        if (frame != &emitter) {
            const Vector3 start = emitter.TransformPoint(particle.position);
            // The point reached after one second is converted along with the birthplace, and their
            // difference is the velocity, so the frame's own offset cancels out.
            const Vector3 next = start + emitter.Rotation() * particle.velocity * Magnification();
            particle.position = frame ? frame->InverseTransformPoint(start) : start;
            particle.velocity = (frame ? frame->InverseTransformPoint(next) : next) - particle.position;
        }
        // The lower limit keeps Age from dividing by zero.
        particle.startLifetime = particle.remainingLifetime = std::max(_lifetime.Draw(_random), 1e-3f);
        particle.rotation = _rotation.Draw(_random);
        particle.spin = _spin.Draw(_random);
        particle.startSize = _size.Draw(_random);
        if (!_colors.empty()) particle.startColor = _colors[_random.Next() % _colors.size()];
        Shade(particle);
    }
}

void ParticleSystem::ChoosePath(Vector3& position, Vector3& direction) {
    const Vector2 spot = _random.InsideUnitCircle();
    const Vector2 outwards = Math::Normalize(spot);
    // The tilt grows with the distance from the centre: at an angle of 30, a spot halfway out
    // leans 15 degrees, so paths fan out without crossing.
    const float tilt = glm::length(spot) * _angle * Math::DEG_TO_RAD;
    switch (_shape) {
        case EEmitterShape::Sphere:
        case EEmitterShape::Dome:
            direction = _random.OnUnitSphere();
            if (_shape == EEmitterShape::Dome) direction.y = std::abs(direction.y);
            // The cube root fills the volume evenly: half the radius holds an eighth of it, and a
            // draw of 0.125 gives 0.5.
            position = direction * _radius * std::cbrt(_random.Value());
            break;
        case EEmitterShape::Circle:
        case EEmitterShape::Ring:
            direction = {outwards.x, 0, outwards.y};
            position = direction * _radius * (_shape == EEmitterShape::Ring ? 1 : glm::length(spot));
            break;
        case EEmitterShape::Disc:
            direction = {outwards, 0};
            position = {spot * _radius, 0};
            break;
        case EEmitterShape::Cone:
            direction = {outwards * std::sin(tilt), std::cos(tilt)};
            position = {spot * _radius, 0};
            break;
        case EEmitterShape::Fountain:
            direction = {outwards.x * std::sin(tilt), std::cos(tilt), outwards.y * std::sin(tilt)};
            position = Vector3(spot.x, 0, spot.y) * _radius;
            break;
        case EEmitterShape::Box:
            direction = _random.OnUnitSphere();
            position = (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * _box;
            break;
    }
}

void ParticleSystem::Shade(Particle& particle) const {
    const float age = particle.Age();
    particle.size = Vector2(1, _stretch) * (particle.startSize * _sizeOverLife.Evaluate(age));
    particle.color = Math::Lerp(particle.startColor, _endColor.value_or(particle.startColor), age);
    particle.color.a *= Math::Clamp01(_alphaOverLife.Evaluate(age));
}

const Transform* ParticleSystem::Frame() const {
    if (_space == ESimulationSpace::World) return nullptr;
    // Custom space with no transform set falls back to the system's own, as if it were local.
    return _space == ESimulationSpace::Custom && _customSpace ? _customSpace.Get() : &GetTransform();
}

float ParticleSystem::Magnification() const {
    // Only the x scale counts, and without its sign, so a mirrored object does not turn sizes
    // negative.
    return _scaling == EParticleScaling::Hierarchy ? std::abs(GetTransform().WorldScale().x) : 1;
}

Bounds ParticleSystem::DrawBounds() const {
    Bounds bounds;
    if (_particles.empty() || !_isRendererEnabled) return bounds;
    const Transform* frame = Frame();
    const float scale = Magnification();
    for (const Particle& particle : _particles) {
        const Vector3 centre = frame ? frame->TransformPoint(particle.position) : particle.position;
        // A corner lies at most 0.71 of the longer side from the centre, so the full side covers
        // the quad at any turn.
        const float reach = std::max(particle.size.x, particle.size.y) * scale;
        bounds.Include(centre - reach);
        bounds.Include(centre + reach);
    }
    return bounds;
}

void ParticleSystem::Draw(const CameraView& view, DrawList& list) {
    const Sprite::Region region = _sprite ? _sprite->GetRegion() : Sprite::Region{nullptr, {0, 0, 1, 1}};
    const DrawState state{.texture = region.texture, .blend = _blend, .depthTest = !_onTop, .overKept = _overKept};
    const Transform* frame = Frame();
    const float scale = Magnification();
    const bool isFlat = _facing == EParticleFacing::Ground;
    const Vector3 right = isFlat ? Math::RIGHT : view.right;
    const Vector3 up = isFlat ? Math::FORWARD : view.up;

    for (const Particle& particle : _particles) {
        float turn = particle.rotation * Math::DEG_TO_RAD;
        if (_facing == EParticleFacing::Velocity) {
            const Vector3 heading = (frame ? frame->Rotation() : Math::IDENTITY) * (particle.velocity + _drift);
            // A heading along right gives 90 degrees, which the clockwise turn below uses to point
            // the picture's top that way. The particle's own rotation is ignored here.
            turn = Math::Atan2(glm::dot(heading, right), glm::dot(heading, up));
        }
        const Vector2 half = particle.size * (scale / 2);
        const Vector3 x = (right * std::cos(turn) - up * std::sin(turn)) * half.x;
        const Vector3 y = (up * std::cos(turn) + right * std::sin(turn)) * half.y;
        const Vector3 centre = frame ? frame->TransformPoint(particle.position) : particle.position;

        const Rect tile = _sheet.Tile(particle.Age());
        // The tile is a part of the sprite's region, not of the texture: in a region from 0.5 to
        // 1, a tile from 0.25 to 0.5 becomes 0.625 to 0.75.
        const Vector2 min = region.uv.Min() + tile.Min() * region.uv.Size();
        const Vector2 max = region.uv.Min() + tile.Max() * region.uv.Size();
        const Color32 color(particle.color);
        const DrawVertex corners[] = {{centre - x - y, min, color},
                                      {centre - x + y, {min.x, max.y}, color},
                                      {centre + x + y, max, color},
                                      {centre + x - y, {max.x, min.y}, color}};
        list.AddQuads(state, corners);
    }
}

}  // namespace Engine
