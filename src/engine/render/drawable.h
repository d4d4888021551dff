#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Where a camera is and what it sees, for one drawing.
struct CameraView {
    Vector3 position{};
    Vector3 right = Math::RIGHT;
    Vector3 up = Math::UP;
    Vector3 forward = Math::FORWARD;
    Matrix4 projection{1.0f};
    Matrix4 viewProjection{1.0f};  ///< Takes positions measured from `position`.
    LayerMask layers = LayerMask::All();
};

/// Unlit, see-through triangles in the world: sprites, particles, canvases. They are drawn after everything solid, by
/// order and then from far to near. Add one to the `RenderWorld` for as long as it should be seen.
class IWorldDrawable {
public:
    /// The order of shadows on the ground. Marks that belong under them go lower.
    static constexpr int SHADOW_ORDER = -100;

    virtual ~IWorldDrawable() = default;

    virtual int DrawLayer() const = 0;
    /// In the world. What is empty or out of sight is not asked to draw.
    virtual Bounds DrawBounds() const = 0;
    virtual int DrawOrder() const { return 0; }
    /// Adds its triangles in world space. It must not add or remove drawables.
    virtual void Draw(const CameraView& view, DrawList& list) = 0;
};

/// Triangles in screen pixels, drawn over all the cameras in the order in which the overlays were added.
class IOverlay {
public:
    virtual ~IOverlay() = default;

    virtual void DrawOverlay(DrawList& list) = 0;
    /// Whether what the last call added hides the whole screen, so that the cameras that draw to it can rest.
    virtual bool CoversScreen() const { return false; }
    /// The plain colour of the sheet that covers the screen, if it is one: the last call left the sheet out of its
    /// triangles, and the screen is cleared to it instead.
    virtual std::optional<Color> Ground() const { return std::nullopt; }
};

}  // namespace Engine
