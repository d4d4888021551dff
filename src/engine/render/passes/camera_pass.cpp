#include "engine/render/passes/camera_pass.h"

#include <algorithm>

#include "engine/render/passes/static_scenery.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// As a share of the view's height, so that a view has as many triangles in a window of any size.
constexpr float UNSEEN_ERROR = 1.0f / 560.0f;
constexpr float ROOM_FOR_OUTLINE = 0.2f;
/// A faded body that is still more opaque than this hides what is kept in sight as a solid one does, and that shows as
/// a silhouette over it: through a body that is mostly there, the kept one's own colours are too faint to make out.
constexpr float HIDES_KEPT_ABOVE = 0.5f;

}  // namespace

void CameraPass::Draw(const CameraView& view, std::span<MeshRenderer* const> moving, StaticScenery& scenery,
                      std::span<IWorldDrawable* const> drawables, bool isUpsideDown) {
    _view = view;
    _groups.clear();
    _batches.clear();
    _seeThrough.clear();
    _faded.clear();

    // What moves mostly stands in front of the scenery, so drawing it first saves shading hidden pixels.
    const Frustum frustum(view.viewProjection, view.position);
    GatherMoving(moving, frustum);
    StreamGroups(frustum);
    scenery.Collect(frustum, view.layers, _batches);
    GatherDrawables(drawables, frustum);

    _painter.BeginCamera(view, isUpsideDown);
    DrawSolid();
    DrawFaded();
    DrawSeeThrough();
}

float CameraPass::ToleranceOf(const MeshRenderer& renderer, const Vector3& center) const {
    const float viewHeight = 2.0f * DepthOf(center) / _view.projection[1][1];
    const Vector3 scale = glm::abs(renderer.GetTransform().WorldScale());
    return UNSEEN_ERROR * viewHeight / std::max({scale.x, scale.y, scale.z});
}

void CameraPass::GatherMoving(std::span<MeshRenderer* const> moving, const Frustum& frustum) {
    for (MeshRenderer* renderer : moving) {
        if (!_view.layers.Contains(renderer->GetObject().Layer()) || !renderer->GetModel()) continue;
        const OrientedBox box = renderer->WorldBox();
        if (!frustum.Sees(box)) continue;

        const std::span<const Matrix4> bones = renderer->PoseBones();
        const float tolerance = ToleranceOf(*renderer, box.center);
        for (const Mesh& mesh : renderer->GetModel()->meshes) {
            const Mesh& picked = _detail.Pick(renderer->GetModel(), mesh, tolerance);
            const Surface surface = renderer->SurfaceOf(picked);
            auto group =
                surface.material->IsSolid() ? std::ranges::find(_groups, surface, &Group::surface) : _groups.end();
            if (group == _groups.end()) group = _groups.insert(group, {surface, DepthOf(box.center)});
            group->instances.push_back({renderer, &picked, bones});
        }
    }
}

void CameraPass::StreamInstance(const Instance& instance, const Frustum& frustum) {
    const std::size_t firstVertex = _stream.vertices.size();
    const std::size_t firstIndex = _stream.indices.size();
    const Matrix4 matrix = RelativeTo(_view.position, instance.renderer->GetTransform().WorldMatrix());
    _stream.Append(*instance.mesh, matrix, instance.renderer->GetModel()->skeleton, instance.bones);
    if (instance.bones.empty()) return;

    // The box that let it in left room for any pose. Now that it is posed, it may prove to be out of sight.
    Bounds posed;
    for (const MeshVertex& vertex : std::span(_stream.vertices).subspan(firstVertex)) posed.Include(vertex.position);
    const Bounds world{posed.min + _view.position - ROOM_FOR_OUTLINE, posed.max + _view.position + ROOM_FOR_OUTLINE};
    if (frustum.Sees(world)) return;
    _stream.vertices.resize(firstVertex);
    _stream.indices.resize(firstIndex);
}

void CameraPass::StreamGroups(const Frustum& frustum) {
    if (_groups.empty()) return;
    _stream.Clear();
    for (const Group& group : _groups) {
        const auto firstIndex = static_cast<std::uint32_t>(_stream.indices.size());
        for (const Instance& instance : group.instances) StreamInstance(instance, frustum);
        const auto indexCount = static_cast<std::uint32_t>(_stream.indices.size()) - firstIndex;
        if (indexCount == 0) continue;
        const MeshBatch batch{group.surface, &_streamed, firstIndex, indexCount, _view.position};
        if (group.surface.opacity < 1.0f) {
            _faded.push_back({group.depth, batch, group.surface.opacity > HIDES_KEPT_ABOVE});
        } else if (group.surface.material->IsSolid()) {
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
    bool isAnySeenThrough = false, isAnyUnderfoot = false, isAnyDrawnOver = false;
    for (const MeshBatch& batch : _batches) {
        const Material& material = *batch.surface.material;
        if (batch.surface.seenThrough) {
            isAnySeenThrough = true;
        } else if (batch.surface.drawnOver) {
            isAnyDrawnOver = true;
        } else if (batch.surface.underfoot) {
            isAnyUnderfoot = true;
        } else if (material.IsSolid()) {
            _painter.DrawMesh(batch);
        } else {
            // A see-through part of solid scenery has no single depth; it counts as behind everything.
            Enqueue({material.Order(), std::numeric_limits<float>::max(), batch});
        }
    }
    for (const Faded& faded : _faded) {
        if (faded.hidesKept) _painter.DrawDepth(faded.batch);
    }
    if (isAnySeenThrough) DrawSilhouettes();
    if (isAnyUnderfoot) DrawUnderfoot(isAnySeenThrough);
    for (const MeshBatch& batch : _batches) {
        const Surface& surface = batch.surface;
        if (surface.outlined && !surface.seenThrough && !surface.underfoot && !surface.drawnOver)
            _painter.DrawOutline(batch);
    }
    if (isAnyDrawnOver) DrawOver();
}

// What must be seen whole comes last of all that is solid, outlines included. Where no body kept in sight, nor its
// silhouette, was drawn, the depth under it is first set as far as it goes; it is then drawn as ever, lit and outlined
// with its own depth, over whatever stood in front of it, and hidden only by a kept body in front of it. It marks its
// pixels, as a kept body does, so that a faded creature and the sparks keep off it too.
void CameraPass::DrawOver() {
    _painter.SetKeepingOffMarks(true);
    for (const MeshBatch& batch : _batches) {
        if (batch.surface.drawnOver) _painter.ClearDepthUnder(batch);
    }
    _painter.SetMarking(true);
    DrawWithOutlines(&Surface::drawnOver);
    _painter.SetMarking(false);
}

// A drop that lies in front of the dinosaur neither hides it nor makes it a silhouette: it is drawn after the
// dinosaur, on none of the pixels where the dinosaur, its outline or its silhouette were drawn, so that it does not
// hide the silhouette over whatever else stands in front either. Behind it, the depth hides it as ever.
void CameraPass::DrawUnderfoot(bool keepOff) {
    _painter.SetKeepingOffMarks(keepOff);
    DrawWithOutlines(&Surface::underfoot);
    _painter.SetKeepingOffMarks(false);
}

// Once everything else that is solid is in the depth buffer, the silhouettes fill just what it hides: first all their
// edges and then all their insides, so that one part hidden behind another of the same body leaves no line. The
// meshes themselves come last, and cover the silhouettes wherever they can be seen. All of it marks the pixels that it
// is drawn on.
void CameraPass::DrawSilhouettes() {
    _painter.SetMarking(true);
    for (const MeshBatch& batch : _batches) {
        if (batch.surface.seenThrough) _painter.DrawHiddenEdge(batch);
    }
    for (const MeshBatch& batch : _batches) {
        if (batch.surface.seenThrough) _painter.DrawHiddenInside(batch);
    }
    DrawWithOutlines(&Surface::seenThrough);
    _painter.SetMarking(false);
}

void CameraPass::DrawWithOutlines(bool Surface::* kind) {
    for (const MeshBatch& batch : _batches) {
        if (batch.surface.*kind) _painter.DrawMesh(batch);
    }
    for (const MeshBatch& batch : _batches) {
        if (batch.surface.*kind && batch.surface.outlined) _painter.DrawOutline(batch);
    }
}

// A faint body is drawn over everything solid, even over what is kept in sight behind it, which therefore shows
// through it in its own colours rather than as a silhouette. One that has only begun to fade hides it as a solid one
// does, and keeps off the silhouette, which is marked. Far ones first, so that a near one is seen over them.
void CameraPass::DrawFaded() {
    std::ranges::sort(_faded, std::ranges::greater{}, &Faded::depth);
    for (const Faded& faded : _faded) {
        if (!faded.hidesKept) _painter.DrawDepth(faded.batch);
        _painter.SetKeepingOffMarks(faded.hidesKept);
        _painter.DrawFaded(faded.batch);
    }
    _painter.SetKeepingOffMarks(false);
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
