#include "ui/texts/kept_clear.h"

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Tarnwick {
namespace {

using namespace Engine;

struct State {
    OptionalRef<SceneObject> body;
};

}  // namespace

void KeptClear::Set(SceneObject* body) {
    Global<State>().body = body;
}

std::optional<Rect> KeptClear::Outline(float poseRoom) {
    const OptionalRef<SceneObject>& body = Global<State>().body;
    const Camera* camera = Camera::Main();
    if (!body || !body->IsActiveInScene() || !camera) return std::nullopt;
    Bounds world;
    for (const MeshRenderer* renderer : body->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->HasBounds()) world.Include(renderer->RestBox().Aligned());
    }
    if (world.Empty()) return std::nullopt;
    // The corners of the box would stand higher on the screen than the head does.
    const auto onScreen = [&](Vector3 point) { return Vector3(Vector2(camera->WorldToScreenPoint(point)), 0); };
    const Vector3 middle = world.Center();
    Bounds drawn;
    drawn.Include(onScreen({middle.x, world.min.y, middle.z}));
    drawn.Include(onScreen({middle.x, world.max.y, middle.z}));
    for (const float x : {world.min.x, world.max.x}) {
        for (const float z : {world.min.z, world.max.z}) drawn.Include(onScreen({x, middle.y, z}));
    }
    // A bite or a roar raises the head above the body at rest.
    drawn.max.y += drawn.Size().y * poseRoom;
    return Rect::FromCorners(Vector2(drawn.min), Vector2(drawn.max));
}

}  // namespace Tarnwick
