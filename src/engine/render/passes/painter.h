#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/render/drawable.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_stats.h"

namespace Engine {

/// Lit triangles that are ready on the graphics card.
struct MeshBatch {
    Surface surface;
    const Gl::Geometry* geometry = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Vector3 origin{};  ///< The point in the world that its positions are measured from.
};

/// Turns batches into draw calls: it picks and compiles the shaders, and sets their uniforms and the blending.
class Painter {
public:
    /// Counts what it draws into `stats`.
    explicit Painter(RenderStats& stats) : _stats(stats) {}

    /// Drawing of the world as `view` sees it, turned upside down when the target wants it so.
    void BeginCamera(const CameraView& view, bool isUpsideDown = false);
    /// Flat drawing into `size` pixels, of which the first is `low` in the screen's.
    void BeginOverlay(Vector2Int size, Vector2Int low = {0, 0});

    void DrawMesh(const MeshBatch& batch);
    void DrawOutline(const MeshBatch& batch);
    /// Only the depth of a batch, through the vertex shader that draws it later, so that the two agree on every pixel.
    void DrawDepth(const MeshBatch& batch);
    /// A batch whose surface's opacity is below 1, with its outline, over what is drawn already, once its depth is:
    /// only its nearest side, so that its far side does not show through it.
    void DrawFaded(const MeshBatch& batch);
    /// Sets the depth under a batch and its outline as far as it goes, so that it is then drawn whole over whatever was
    /// drawn there. Nothing is drawn on a marked pixel while keeping off them.
    void ClearDepthUnder(const MeshBatch& batch);
    /// The outline and the inside of a silhouette, drawn only where something solid is already in front.
    void DrawHiddenEdge(const MeshBatch& batch);
    void DrawHiddenInside(const MeshBatch& batch);
    void DrawFlat(const DrawList& list);
    /// While on, whatever is drawn marks its pixels; then, while keeping off, nothing is drawn on a marked pixel.
    void SetMarking(bool isOn);
    void SetKeepingOffMarks(bool isOn);

private:
    /// A file under Shaders/, the names to define (none, or several apart by spaces), whether there is a texture, and
    /// whether it is faded.
    using Variant = std::tuple<std::string_view, std::string_view, bool, bool>;

    /// Selects the shader and gives it the view and the texture. Null when it does not compile, which is logged once.
    void DrawHidden(const MeshBatch& batch, bool isEdge);
    /// With `opacity` below 1, a variant that draws the surface as far as that.
    const Gl::Program* Use(std::string_view file, std::string_view options, const Texture* texture,
                           const Vector3& origin, float opacity = 1.0f);
    void DrawMeshAs(const MeshBatch& batch, float opacity);
    void DrawFlatBatch(const DrawList::Batch& batch, float opacity);
    void DrawOutlineAs(const MeshBatch& batch, float opacity);

    RenderStats& _stats;
    CameraView _view;
    Vector3 _toLight = Math::UP;
    bool _isOverlay = false;
    std::map<Variant, std::optional<Gl::Program>> _programs;
    Gl::Geometry _flat;
};

}  // namespace Engine
