/*
 * Keeps a renderer in the render world while it is enabled, and works out for each mesh the
 * surface that it is drawn with. A new model or outline takes it out of that world and adds it
 * again. Being seen through, underfoot or faded is settled in `SurfaceOf`, from flags and the
 * material.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/render/render_world.h"
#include "engine/render/seen_through.h"
#include "engine/scene/register.h"

namespace Engine {
namespace {

/// Fades are drawn in steps of this much, so that bodies as faint as each other share their batches.
constexpr float OPACITY_STEPS = 32.0f;

}  // namespace

ENGINE_REGISTER(MeshRenderer)

void MeshRenderer::SetModel(Asset<Model> model) {
    _model = std::move(model);
    // These corners describe the former model; left here, they would take precedence over the new
    // one's bounds in `ModelBounds`.
    _bounds.clear();
    OnFieldsChanged();
}

void MeshRenderer::SetOutlined(bool isOutlined) {
    if (std::exchange(_outline, isOutlined) != isOutlined) OnFieldsChanged();
}

Surface MeshRenderer::SurfaceOf(const Mesh& mesh) const {
    const Material* material = SharedMaterial().get();
    for (const auto& [name, exception] : _materials) {
        // An exception without a material is passed over, which leaves the shared one in use.
        if (exception && name == mesh.materialName) material = exception.get();
    }
    // The cases exclude each other in this order: kept in sight, then underfoot, then faded.
    const bool isKept = _seenThrough && material->IsSolid();
    const bool isSeenThrough = isKept && !_isWhole;
    const bool isDrawnOver = isKept && _isWhole;
    const bool isUnderfoot = _underfoot && !isKept && material->IsSolid();
    const bool isFaded = _opacity < 1.0f && material->IsSolid() && !isKept && !isUnderfoot && !_static;
    // An opacity of 0.7 gives 22.4 steps, rounded to 22, so 0.6875; 0.69 gives the same. From
    // about 0.985 up it rounds to 1.
    return {material,
            mesh.texture.get(),
            _outline && material->IsSolid(),
            isSeenThrough,
            isDrawnOver,
            mesh.isFlat,
            isUnderfoot,
            isFaded ? std::round(std::max(_opacity, 0.0f) * OPACITY_STEPS) / OPACITY_STEPS : 1.0f};
}

OrientedBox MeshRenderer::WorldBox() const {
    return OrientedBox(ModelBounds(), GetTransform().WorldMatrix());
}

// Not virtual, so it still gives the resting box where a derived class overrides `WorldBox`.
OrientedBox MeshRenderer::RestBox() const {
    return OrientedBox(ModelBounds(), GetTransform().WorldMatrix());
}

Bounds MeshRenderer::ModelBounds() const {
    Bounds given;
    for (const Vector3& corner : _bounds) given.Include(corner);
    // `GetModel` may read the file, so it is asked only when no corners were given.
    return given.Empty() && GetModel() ? GetModel()->bounds : given;
}

void MeshRenderer::OnFieldsChanged() {
    // A renderer that is not enabled is not in the world; `OnEnable` adds it with its fields as
    // they are then.
    if (!IsActiveAndEnabled()) return;
    Global<RenderWorld>().Remove(*this);
    Global<RenderWorld>().Add(*this);
}

void MeshRenderer::Awake() {
    // Scenery, the most of them, is never kept in sight.
    if (!_static && GetObject().GetComponentInParent<SeenThrough>()) SeenThrough::RenderersMoved();
}

void MeshRenderer::OnParentChanged() {
    const SeenThrough* keeper = GetObject().GetComponentInParent<SeenThrough>();
    const bool isKept = keeper && keeper->IsEnabled();
    // Also needed when it has just left a keeper, hence the test of the old flag before it is
    // overwritten.
    if (isKept || _seenThrough) SeenThrough::RenderersMoved();
    SetSeenThrough(isKept, isKept && keeper->IsWhole());
}

void MeshRenderer::OnEnable() {
    Global<RenderWorld>().Add(*this);
}

void MeshRenderer::OnDisable() {
    Global<RenderWorld>().Remove(*this);
}

}  // namespace Engine
