/*
 * Start finds the model and looks up the bone by name once; after that, LateUpdate copies the
 * bone's pose to this object through Follow.
 */
#include "engine/render/bone_socket.h"

#include "engine/core/log.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(BoneSocket)

void BoneSocket::Start() {
    for (SceneObject* above = GetObject().Parent(); above && !_renderer; above = above->Parent()) {
        _renderer = above->GetComponentInChildren<SkinnedRenderer>(true);
    }
    // The index stays -1 unless a renderer with a model was found, so Follow may use the renderer
    // once its first check has passed.
    if (_renderer && _renderer->GetModel()) _boneIndex = _renderer->GetModel()->skeleton.Find(_bone);
    if (_boneIndex < 0) Log::Error(GetObject().Path() + ": there is no bone '" + _bone + "' to follow");
    Follow();
}

void BoneSocket::LateUpdate() {
    if (_renderer && _renderer->IsActiveAndEnabled()) Follow();
}

void BoneSocket::Follow() {
    if (_boneIndex < 0) return;
    const std::span<const Matrix4> bones = _renderer->PoseBones();
    // The pose may hold fewer bones than the skeleton's index asks for; the object then stays
    // where it was.
    if (static_cast<std::size_t>(_boneIndex) >= bones.size()) return;

    const Matrix4& bone = bones[_boneIndex];
    const Transform& model = _renderer->GetTransform();
    GetTransform().SetPosition(model.TransformPoint(bone * Vector4(_offset, 1.0f)));
    // Columns 2 and 1 are the bone's forward and up axes. Building the rotation from them leaves
    // out the bone's scale.
    if (_followRotation)
        GetTransform().SetRotation(model.Rotation() * Math::LookRotation(bone[2], bone[1]) * _rotation);
}

}  // namespace Engine
