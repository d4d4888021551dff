#pragma once

#include <optional>
#include <vector>

#include "engine/render/color32.h"
#include "engine/scene/scene_object.h"

namespace Testing {

/// How much of a body the main camera shows, from 0 to 1.
struct Sight {
    double amongMeshes = 1;  ///< Where only the world's meshes may stand in front of it.
    double amongAll = 1;     ///< Where sprites, particles and world canvases may too.
    /// As `amongMeshes`, counting only what a player can make out: the body itself, a change in lightness that sets
    /// it apart from what hides it, not a mere tint of that, or the body through what fades before it, nearer to its
    /// own look than to what is there without it.
    double legibleAmongMeshes = 1;
    /// As `amongMeshes`, counting only the pixels that look much as the body does drawn alone: where it is hidden, a
    /// fill in its own colours counts, a silhouette of another colour does not.
    double asItselfAmongMeshes = 1;
};

/// Of the pixels that the body's meshes cover when they are drawn alone, it counts those that change when the body is
/// hidden: whatever stands in front of the body hides it there, unless the body shows through. Only the world is
/// drawn, without the overlays. None when the body is out of the picture.
std::optional<Sight> LookAt(const Engine::SceneObject& body);

/// Of the pixels that the body's meshes cover when they are drawn alone, the share at which keeping it in sight changes
/// the picture to something that does not look as the body does alone: its silhouette, drawn over what hides it, and
/// not the body itself, drawn over what lies under its feet. None when the body is out of the picture.
std::optional<double> SilhouetteShareOf(const Engine::SceneObject& body);

/// The upright box round the pixels that the body's meshes cover when the main camera draws them alone, in pixels from
/// the lower left. None when the body is out of the picture.
std::optional<Engine::Rect> DrawnBoxOf(const Engine::SceneObject& body);
/// The pixels themselves, each by its lower left corner; none when the body is out of the picture.
std::vector<Engine::Vector2Int> DrawnPixelsOf(const Engine::SceneObject& body);

/// How a body looks drawn alone, lit as in the world.
struct Tone {
    Engine::Color32 average;  ///< The mean colour of the pixels that it covers.
    double shading = 0;       ///< How far their lightness strays from its mean, out of 255: 0 is one flat colour.
};

/// The tone of the pixels that the body's meshes cover when the main camera draws them alone. None when the body is out
/// of the picture.
std::optional<Tone> ToneOf(const Engine::SceneObject& body);

}  // namespace Testing
