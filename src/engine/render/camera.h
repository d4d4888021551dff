#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace Engine {

/// Draws what lies along its object's +z, to the screen or into a texture, in every frame while it is enabled.
class Camera : public Component {
public:
    /// The enabled camera that is the first to draw to the screen, or null.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask layers) { _cullingMask = layers; }
    /// What the picture is cleared to; none keeps what earlier cameras drew.
    const std::optional<Color>& Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }
    void SetClipPlanes(float near, float far);
    /// Cameras draw in rising order, those with a texture before those without.
    int Order() const { return _order; }

    /// Null when it draws to the screen. A `targetSize` in its template gives it one of its own.
    const Asset<RenderTexture>& TargetTexture() const;
    void SetTargetTexture(Asset<RenderTexture> texture);
    /// The size of whatever it draws into.
    Vector2Int PixelSize() const;
    /// Draws into its texture now, even when disabled. Does nothing without one.
    void Render();

    /// x and y run from 0 to 1 across the picture, from the lower left; z is the depth, negative behind the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    /// The same with x and y in pixels.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    CameraView View() const;
    /// `WorldToScreenPoint` through a view taken once, as for many points of one frame, on a picture of this size.
    static Vector3 ScreenPointOf(const CameraView& view, Vector2Int pixels, Vector3 point);

private:
    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 32.0f;
    float _near = 1.0f;
    float _far = 400.0f;
    LayerMask _cullingMask = LayerMask::All();
    std::optional<Color> _background = Color{0.55f, 0.80f, 0.95f, 1.0f};
    int _order = 0;
    std::optional<Vector2Int> _targetSize;
    mutable Asset<RenderTexture> _target;

    ENGINE_COMPONENT(Camera, Component, _fieldOfView, _near, _far, _cullingMask, _background, _order, _targetSize)
};

}  // namespace Engine
