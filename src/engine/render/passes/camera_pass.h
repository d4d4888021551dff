#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/render/passes/mesh_detail.h"
#include "engine/render/passes/mesh_stream.h"
#include "engine/render/passes/painter.h"

namespace Engine {

class StaticScenery;

/// Draws what one camera sees: solid meshes, their outlines, and then all that is see-through, from far to near. It
/// keeps its lists between frames only for their memory.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : _painter(painter) {}

    /// Upside down when the target wants it so.
    void Draw(const CameraView& view, std::span<MeshRenderer* const> moving, StaticScenery& scenery,
              std::span<IWorldDrawable* const> drawables, bool isUpsideDown);

private:
    /// One mesh of a moving renderer that is in sight.
    struct Instance {
        const MeshRenderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        std::span<const Matrix4> bones;
    };

    /// The instances that will make one batch.
    struct Group {
        Surface surface;
        float depth = 0.0f;
        std::vector<Instance> instances;
    };

    struct Faded {
        float depth = 0.0f;
        MeshBatch batch;
        bool hidesKept = false;  ///< Its depth is drawn with the solid ones', and what it hides shows as a silhouette.
    };

    struct SeeThrough {
        int order = 0;
        float depth = 0.0f;
        std::variant<MeshBatch, IWorldDrawable*> what;
    };

    float DepthOf(const Vector3& point) const { return glm::dot(point - _view.position, _view.forward); }
    /// How far, in its model's units, a renderer's surface may stray without being seen to.
    float ToleranceOf(const MeshRenderer& renderer, const Vector3& center) const;
    void GatherMoving(std::span<MeshRenderer* const> moving, const Frustum& frustum);
    void StreamInstance(const Instance& instance, const Frustum& frustum);
    void StreamGroups(const Frustum& frustum);
    void GatherDrawables(std::span<IWorldDrawable* const> drawables, const Frustum& frustum);
    void Enqueue(const SeeThrough& item);
    void DrawSolid();
    void DrawSilhouettes();
    void DrawUnderfoot(bool keepOff);
    void DrawOver();
    void DrawFaded();
    /// The batches of one kind, then their outlines.
    void DrawWithOutlines(bool Surface::* kind);
    void DrawSeeThrough();
    void FlushFlat();

    Painter& _painter;
    CameraView _view;
    std::vector<Group> _groups;
    MeshDetail _detail;
    MeshStream _stream;
    Gl::Geometry _streamed;
    std::vector<MeshBatch> _batches;
    std::vector<Faded> _faded;
    std::vector<SeeThrough> _seeThrough;
    DrawList _flat;
};

}  // namespace Engine
