#pragma once

#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace Engine {

/// A value drawn afresh for each particle. In content: a number, or [lowest, highest].
struct FloatRange {
    float min = 0;
    float max = 0;

    static FloatRange FromContent(const ContentNode& node);
    float Draw(RandomStream& random) const { return random.Range(min, max); }
};

/// Where particles are born, and which way they set off.
enum class EEmitterShape {
    Sphere,    ///< Inside it, outwards.
    Dome,      ///< The upper half of a sphere.
    Circle,    ///< On the ground inside it, outwards.
    Ring,      ///< On its edge on the ground, outwards.
    Disc,      ///< Upright, as on a canvas; outwards.
    Cone,      ///< Along +z, within `angle` of it.
    Fountain,  ///< Along +y, within `angle` of it.
    Box,       ///< Anywhere inside it, in any direction.
};
ENGINE_ENUM(EEmitterShape, Sphere, Dome, Circle, Ring, Disc, Cone, Fountain, Box)

/// What particles move with once they are born.
enum class ESimulationSpace { Local, World, Custom };
ENGINE_ENUM(ESimulationSpace, Local, World, Custom)

/// Whether the object's scale applies to the whole effect, or only to where particles are born.
enum class EParticleScaling { Hierarchy, Shape };
ENGINE_ENUM(EParticleScaling, Hierarchy, Shape)

/// How a particle's picture is turned: to the camera, flat on the ground, or with its top along its path.
enum class EParticleFacing { Camera, Ground, Velocity };
ENGINE_ENUM(EParticleFacing, Camera, Ground, Velocity)

enum class ESheetAnimation { WholeSheet, SingleRow };
ENGINE_ENUM(ESheetAnimation, WholeSheet, SingleRow)

/// Plays a picture that is a grid of frames over a particle's life.
struct TextureSheet {
    bool enabled = false;
    Vector2Int tiles{1, 1};
    ESheetAnimation animation = ESheetAnimation::WholeSheet;
    int rowIndex = 0;
    Curve frameOverTime = Curve::Linear(0, 0, 1, 1);
    Curve startFrame = Curve::Constant(0);

    /// The part of the picture, in 0..1 from its lower left, shown at `age` (0 to 1).
    Rect Tile(float age) const;

    ENGINE_FIELDS(TextureSheet, enabled, tiles, animation, rowIndex, frameOverTime, startFrame)
};

/// One live particle, in its system's simulation space.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float rotation = 0;  ///< Degrees, clockwise.
    float remainingLifetime = 0;
    float startLifetime = 0;
    Color color;     ///< As it looks now.
    Vector2 size{};  ///< As it looks now.

    // What it was born with.
    Color startColor;
    float startSize = 0;
    float spin = 0;

    /// From 0 at birth to 1.
    float Age() const { return 1 - remainingLifetime / startLifetime; }
};

}  // namespace Engine
