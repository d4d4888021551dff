#include "ui/texts/kept_clear.h"

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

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
    if (self.LocalPosition() != _rest) self.SetLocalPosition(_rest);
    const Camera* camera = Camera::Main();
    State& state = Global<State>();
    if (state.outlineFrame != Time::Frame()) {
        state.outlineFrame = Time::Frame();
        state.outline = KeptClear::Outline(POSE_ROOM);
    }
    const std::optional<Rect>& body = state.outline;
    if (!camera || !body) return;
    // Most creatures are far from the dinosaur on the screen, and need not be looked at more closely.
    const Vector3 at = camera->WorldToScreenPoint(self.Position());
    const float near = std::max(body->width, body->height) + _reach;
    if (!(at.z > 0) || std::abs(at.x - body->Center().x) > near || std::abs(at.y - body->Center().y) > near) return;
    const std::optional<Rect> box = DrawnBox();
    if (!box || !Meet(*box, *body)) return;
    // Up the screen, a unit of the camera's up covers about this many pixels where the piece is.
    const Vector3 from = self.Position();
    const Vector3 up = camera->GetTransform().Up();
    const float perUnit = camera->WorldToScreenPoint(from + up).y - at.y;
    if (!(perUnit > 0)) return;
    self.SetPosition(from + up * ((body->Max().y + _clearance - box->y) / perUnit));
}

std::optional<Rect> LiftedClear::DrawnBox() const {
    const Camera& camera = *Camera::Main();
    // Whether the fades between a piece and this object let it be seen. A canvas that a sign switches off under the
    // HUD counts all the same: where the piece stands must not hang on whether it is drawn there.
    const auto isSeen = [this](const SceneObject& piece, float alpha) {
        constexpr float FAINTEST = 0.1f;
        if (!piece.IsActiveInScene()) return false;
        for (const SceneObject* node = &piece; node; node = node->Parent()) {
            if (const auto* group = node->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
            if (node == &GetObject()) break;
        }
        return alpha >= FAINTEST;
    };
    std::vector<Vector3> corners;
    for (const Graphic* graphic : GetObject().GetComponentsInChildren<Graphic>()) {
        if (!isSeen(graphic->GetObject(), graphic->Alpha())) continue;
        const auto world = graphic->GetRectTransform().WorldCorners();
        corners.insert(corners.end(), world.begin(), world.end());
    }
    const Vector3 cameraRight = camera.GetTransform().Right(), cameraUp = camera.GetTransform().Up();
    for (const SpriteRenderer* sprite : GetObject().GetComponentsInChildren<SpriteRenderer>()) {
        if (!sprite->IsEnabled() || !isSeen(sprite->GetObject(), sprite->GetColor().a)) continue;
        const Transform& transform = sprite->GetTransform();
        const Vector3 scale = transform.WorldScale();
        const Vector3 right = (sprite->FacesCamera() ? cameraRight : transform.Right()) * scale.x;
        const Vector3 up = (sprite->FacesCamera() ? cameraUp : transform.Up()) * scale.y;
        for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            const Vector2 local = (corner - sprite->Pivot()) * sprite->Size();
            corners.push_back(transform.Position() + right * local.x + up * local.y);
        }
    }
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
