/*
 * Describes a camera to the renderer and projects world points onto its picture. Enabling and
 * disabling enter it in and take it out of the RenderWorld, which does the drawing. View gathers
 * the pose and matrices afresh on every call, and the projection methods all go through
 * ViewportPointOf.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/render/render_world.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(Camera)

Camera* Camera::Main() {
    for (Camera* camera : Global<RenderWorld>().Cameras()) {
        if (!camera->TargetTexture()) return camera;
    }
    return nullptr;
}

void Camera::SetClipPlanes(float near, float far) {
    _near = near;
    _far = far;
}

const Asset<RenderTexture>& Camera::TargetTexture() const {
    // Made on first use, which is why a const method may fill the mutable field.
    if (!_target && _targetSize) _target = std::make_shared<RenderTexture>(_targetSize->x, _targetSize->y);
    return _target;
}

void Camera::SetTargetTexture(Asset<RenderTexture> texture) {
    _target = std::move(texture);
    // Without this, setting a null texture would make TargetTexture create a new one from the old
    // size, and the camera couldn't go back to the screen.
    _targetSize.reset();
}

Vector2Int Camera::PixelSize() const {
    const Asset<RenderTexture>& target = TargetTexture();
    return target ? Vector2Int(target->Width(), target->Height()) : Screen::Size();
}

void Camera::Render() {
    if (TargetTexture()) Global<RenderWorld>().DrawToTexture(*this);
}

namespace {

Vector3 ViewportPointOf(const CameraView& view, Vector3 point) {
    // The matrix holds no translation, so the camera's position has to be subtracted first.
    const Vector4 clip = view.viewProjection * Vector4(point - view.position, 1.0f);
    // A point in the camera's own plane can't be divided by w, and is reported at the middle of
    // the picture with depth 0.
    const Vector2 centered = clip.w == 0.0f ? Vector2(0.0f) : Vector2(clip) / clip.w;
    return {centered * 0.5f + 0.5f, clip.w};
}

}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    return ViewportPointOf(View(), point);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1.0f);
}

Vector3 Camera::ScreenPointOf(const CameraView& view, Vector2Int pixels, Vector3 point) {
    return ViewportPointOf(view, point) * Vector3(pixels, 1.0f);
}

// The conjugate of a unit quaternion is its inverse, so viewProjection turns the world into the
// camera's axes and then projects it.
CameraView Camera::View() const {
    const Transform& pose = GetTransform();
    const Vector2 size(PixelSize());
    const Matrix4 projection = glm::perspectiveLH_NO(glm::radians(_fieldOfView), size.x / size.y, _near, _far);
    return {.position = pose.Position(),
            .right = pose.Right(),
            .up = pose.Up(),
            .forward = pose.Forward(),
            .projection = projection,
            .viewProjection = projection * glm::mat4_cast(glm::conjugate(pose.Rotation())),
            .layers = _cullingMask};
}

void Camera::OnEnable() {
    Global<RenderWorld>().Add(*this);
}

void Camera::OnDisable() {
    Global<RenderWorld>().Remove(*this);
    if (_target) _target->Release();  // Its multisampled buffer is needed only while it draws.
}

}  // namespace Engine
