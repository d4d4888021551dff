#include "ui/texts/kept_clear.h"

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Tarnwick {
namespace {

using namespace Engine;

struct State {
    OptionalRef<SceneObject> body;
    /// The outline that the lifted pieces keep clear of, found once a frame for all of them.
    std::int64_t outlineFrame = -1;
    std::optional<Rect> outline;
};

bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

}  // namespace

ENGINE_REGISTER(LiftedClear)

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

void LiftedClear::OnEnable() {
    _rest = GetTransform().LocalPosition();
}

void LiftedClear::OnDisable() {
    GetTransform().SetLocalPosition(_rest);
}

void LiftedClear::LateUpdate() {
    Transform& self = GetTransform();
    const Camera* camera = Camera::Main();
    State& state = Global<State>();
    if (state.outlineFrame != Time::Frame()) {
        state.outlineFrame = Time::Frame();
        state.outline = KeptClear::Outline(POSE_ROOM);
    }
    const std::optional<Rect>& body = state.outline;
    const Vector3 rest = self.Parent() ? self.Parent()->TransformPoint(_rest) : _rest;
    Vector3 wanted = rest;
    if (camera && body) {
        // What it carries stands above it, within its reach: most creatures are too far from the dinosaur on the
        // screen, or stand above its head already, and need not be looked at more closely.
        const Vector3 at = camera->WorldToScreenPoint(rest);
        const Vector3 up = camera->GetTransform().Up();
        // Up the screen, a unit of the camera's up covers about this many pixels where it stands.
        const float perUnit = camera->WorldToScreenPoint(rest + up).y - at.y;
        const bool isNear = at.z > 0 && at.y < body->Max().y && at.y + _reach > body->y &&
                            std::abs(at.x - body->Center().x) < body->width * 0.5f + _reach;
        if (isNear && perUnit > 0) {
            if (std::optional<Rect> box = DrawnBox()) {
                // The box as it would be drawn unlifted.
                box->y -= glm::dot(self.Position() - rest, up) * perUnit;
                if (Meet(*box, *body)) wanted = rest + up * ((body->Max().y + _clearance - box->y) / perUnit);
            }
        }
    }
    // What it carries is moved only when it must be, by more than a trembling.
    constexpr float STILL = 0.01f;
    if (glm::distance(self.Position(), wanted) > STILL) self.SetPosition(wanted);
}

std::optional<Rect> LiftedClear::DrawnBox() const {
    const Camera& camera = *Camera::Main();
    const CameraView view = camera.View();
    std::vector<Vector3> corners;
    // Down through what it carries, under the fades that let it be seen. A canvas's rectangle holds what it draws. A
    // canvas that a sign switches off under the HUD counts all the same: where the pieces stand must not hang on
    // whether they are drawn there.
    const auto visit = [&](const auto& self, const Transform& node, float alpha) -> void {
        constexpr float FAINTEST = 0.1f;
        const SceneObject& object = node.GetObject();
        if (!object.IsActiveSelf()) return;
        if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->Alpha();
        if (alpha < FAINTEST) return;
        if (object.GetComponent<Canvas>()) {
            const auto world = object.GetRectTransform().WorldCorners();
            corners.insert(corners.end(), world.begin(), world.end());
            return;
        }
        if (const auto* sprite = object.GetComponent<SpriteRenderer>();
            sprite && sprite->IsEnabled() && sprite->GetColor().a * alpha >= FAINTEST) {
            const auto drawn = sprite->WorldCorners(view);
            corners.insert(corners.end(), drawn.begin(), drawn.end());
        }
        for (const Transform* child : node.Children()) self(self, *child, alpha);
    };
    visit(visit, GetTransform(), 1);
    if (corners.empty()) return std::nullopt;
    Bounds drawn;
    for (const Vector3& corner : corners) {
        const Vector3 pixel = camera.WorldToScreenPoint(corner);
        if (!(pixel.z > 0)) return std::nullopt;
        drawn.Include(Vector3(Vector2(pixel), 0));
    }
    return Rect::FromCorners(Vector2(drawn.min), Vector2(drawn.max));
}

}  // namespace Tarnwick
