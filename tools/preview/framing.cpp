/*
 * Finds where a camera must stand for a subject to fill its view: CollectPoints gathers the posed
 * vertices and FramePoints fits the view around them.
 */
#include "preview/framing.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/mesh_stream.h"
#include "engine/scene/transform.h"

namespace Preview {

using namespace Engine;

void CollectPoints(const SceneObject& root, std::vector<Vector3>& points) {
    MeshStream stream;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetModel()) continue;
        const Model& model = *renderer->GetModel();
        const std::span<const Matrix4> bones = renderer->PoseBones();
        for (const Mesh& mesh : model.meshes)
            stream.Append(mesh, renderer->GetTransform().WorldMatrix(), model.skeleton, bones);
    }
    for (const MeshVertex& vertex : stream.vertices) points.push_back(vertex.position);
}

Vector3 FramePoints(const std::vector<Vector3>& points, Quaternion rotation, Vector2 slope) {
    // Slide each of the four sides of the view in until it touches a point; opposite sides meet at the camera.
    Vector2 high(std::numeric_limits<float>::lowest());
    Vector2 low = high;
    for (const Vector3& point : points) {
        const Vector3 seen = glm::conjugate(rotation) * point;
        high = glm::max(high, Vector2(seen) - slope * seen.z);
        low = glm::max(low, -Vector2(seen) - slope * seen.z);
    }
    // Points at x = -1 and x = 1 with z = 0 and a slope of 0.5 give high = low = 1 and a depth of
    // -2. The smaller depth is the one farther back, where both width and height fit. At least one
    // point is needed; Viewpoints handles an empty list itself.
    const Vector2 depth = -(high + low) / (2.0f * slope);
    return rotation * Vector3((high - low) / 2.0f, std::min(depth.x, depth.y));
}

}  // namespace Preview
