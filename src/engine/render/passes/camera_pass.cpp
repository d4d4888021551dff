#include "engine/render/passes/camera_pass.h"

#include <algorithm>

#include "engine/render/passes/static_scenery.h"
#include "engine/scene/transform.h"

namespace Engine {

void CameraPass::Draw(const CameraView& view, std::span<MeshRenderer* const> moving, StaticScenery& scenery,
                      std::span<IWorldDrawable* const> drawables) {
    _view = view;
    _groups.clear();
    _batches.clear();
    _seeThrough.clear();

    // What moves mostly stands in front of the scenery, so drawing it first saves shading hidden pixels.
    const Frustum frustum(view.viewProjection, view.position);
    GatherMoving(moving, frustum);
    StreamGroups();
    scenery.Collect(frustum, view.layers, _batches);
    GatherDrawables(drawables, frustum);

    _painter.BeginCamera(view);
    DrawSolid();
    DrawSeeThrough();
}

void CameraPass::GatherMoving(std::span<MeshRenderer* const> moving, const Frustum& frustum) {
    for (MeshRenderer* renderer : moving) {
        if (!_view.layers.Contains(renderer->GetObject().Layer()) || !renderer->GetModel()) continue;
        const OrientedBox box = renderer->WorldBox();
        if (!frustum.Sees(box)) continue;

        const std::span<const Matrix4> bones = renderer->PoseBones();
        for (const Mesh& mesh : renderer->GetModel()->meshes) {
            const Surface surface = renderer->SurfaceOf(mesh);
            auto group =
                surface.material->IsSolid() ? std::ranges::find(_groups, surface, &Group::surface) : _groups.end();
            if (group == _groups.end()) group = _groups.insert(group, {surface, DepthOf(box.center)});
            group->instances.push_back({renderer, &mesh, bones});
        }
    }
}

void CameraPass::StreamGroups() {
    if (_groups.empty()) return;
    _stream.Clear();
    for (const Group& group : _groups) {
        const auto firstIndex = static_cast<std::uint32_t>(_stream.indices.size());
        for (const auto& [renderer, mesh, bones] : group.instances) {
            const Matrix4 matrix = RelativeTo(_view.position, renderer->GetTransform().WorldMatrix());
            _stream.Append(*mesh, matrix, renderer->GetModel()->skeleton, bones);
        }
        const auto indexCount = static_cast<std::uint32_t>(_stream.indices.size()) - firstIndex;
        const MeshBatch batch{group.surface, &_streamed, firstIndex, indexCount, _view.position};
        if (group.surface.material->IsSolid()) {
            _batches.push_back(batch);
        } else {
            Enqueue({group.surface.material->Order(), group.depth, batch});
        }
    }
    _streamed.SetVertices(_stream.vertices);
    _streamed.SetIndices(_stream.indices);
}

void CameraPass::GatherDrawables(std::span<IWorldDrawable* const> drawables, const Frustum& frustum) {
    for (IWorldDrawable* drawable : drawables) {
        if (!_view.layers.Contains(drawable->DrawLayer())) continue;
        const Bounds bounds = drawable->DrawBounds();
        if (frustum.Sees(bounds)) Enqueue({drawable->DrawOrder(), DepthOf(bounds.Center()), drawable});
    }
}

void CameraPass::Enqueue(const SeeThrough& item) {
    const auto rank = [](const SeeThrough& other) { return std::pair(other.order, -other.depth); };
    _seeThrough.insert(std::ranges::upper_bound(_seeThrough, rank(item), {}, rank), item);
}

void CameraPass::DrawSolid() {
    for (const MeshBatch& batch : _batches) {
        const Material& material = *batch.surface.material;
        if (material.IsSolid()) {
            _painter.DrawMesh(batch);
        } else {
            // A see-through part of solid scenery has no single depth; it counts as behind everything.
            Enqueue({material.Order(), std::numeric_limits<float>::max(), batch});
        }
    }
    for (const MeshBatch& batch : _batches) {
        if (batch.surface.outlined) _painter.DrawOutline(batch);
    }
}

void CameraPass::DrawSeeThrough() {
    for (const SeeThrough& item : _seeThrough) {
        if (const MeshBatch* batch = std::get_if<MeshBatch>(&item.what)) {
            FlushFlat();
            _painter.DrawMesh(*batch);
        } else {
            std::get<IWorldDrawable*>(item.what)->Draw(_view, _flat);
        }
    }
    FlushFlat();
}

void CameraPass::FlushFlat() {
    _painter.DrawFlat(_flat);
    _flat.Clear();
}

}  // namespace Engine
