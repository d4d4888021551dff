#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

/// Draws a model in the pose that the nearest `IPoseSource`, on its object or above, gives it. It is outlined unless
/// told otherwise.
class SkinnedRenderer : public MeshRenderer {
public:
    SkinnedRenderer() { _outline = true; }

    OrientedBox WorldBox() const override;
    std::span<const Matrix4> PoseBones() override;

private:
    Pose _pose;
    std::vector<Matrix4> _bones;

    ENGINE_COMPONENT(SkinnedRenderer, MeshRenderer)
};

}  // namespace Engine
