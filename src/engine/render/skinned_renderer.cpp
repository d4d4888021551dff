#include "engine/render/skinned_renderer.h"

#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(SkinnedRenderer)

OrientedBox SkinnedRenderer::WorldBox() const {
    // Room for a lunge or a swung tail, without the cost of posing a model that may be out of sight.
    constexpr float ROOM_TO_MOVE = 0.25f;
    const Bounds bounds = ModelBounds();
    const float margin = glm::length(bounds.Size()) * ROOM_TO_MOVE;
    return OrientedBox({bounds.min - margin, bounds.max + margin}, GetTransform().WorldMatrix());
}

std::span<const Matrix4> SkinnedRenderer::PoseBones() {
    const Model* model = GetModel().get();
    if (!model) return {};
    _pose.clear();
    for (const Bone& bone : model->skeleton.bones) _pose.push_back(bone.rest);
    if (IPoseSource* source = GetObject().GetComponentInParent<IPoseSource>()) source->WritePose(*model, _pose);
    model->skeleton.ToModelSpace(_pose, _bones);
    return _bones;
}

}  // namespace Engine
