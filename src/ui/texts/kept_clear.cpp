#include "ui/texts/kept_clear.h"

#include <algorithm>
#include <utility>

#include "engine/core/system.h"
#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "foundation/ui/widgets/field_label.h"
#include "ui/panels/footboard_timer.h"

namespace Tarnwick {
namespace {

using namespace Engine;

struct State {
    OptionalRef<SceneObject> body;
    std::vector<Ref<SceneObject>> pointers;
};

std::optional<Rect> BoxOfPointer(const SceneObject& pointer, const Camera& camera) {
    if (!pointer.IsActiveInScene()) return std::nullopt;
    const CameraView view = camera.View();
    const Vector2Int pixels = camera.PixelSize();
    Bounds drawn;
    for (const MeshRenderer* renderer : pointer.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->HasBounds()) continue;
        const OrientedBox box = renderer->RestBox();
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 point = box.center;
            for (std::size_t axis = 0; axis < 3; ++axis)
                point += box.reach[axis] * ((corner >> axis) & 1 ? 1.0f : -1.0f);
            const Vector3 pixel = Camera::ScreenPointOf(view, pixels, point);
            if (!(pixel.z > 0)) return std::nullopt;
            drawn.Include(Vector3(Vector2(pixel), 0));
        }
    }
    if (drawn.Empty()) return std::nullopt;
    return Rect::FromCorners(Vector2(drawn.min), Vector2(drawn.max));
}

/// The lifted pieces, placed after the components' late updates, where the camera's rig has followed its target
/// whenever it runs among them: a rig that was switched off and on again, as it is for a visit to the cave, runs after
/// the creatures that were there before.
struct LiftedPieces : System {
    LiftedPieces() : System(ESystemOrder::UI) {}
    void AfterLateUpdate() override { LiftedClear::PlaceAll(); }

    std::vector<Ref<LiftedClear>> pieces;
    /// The boxes of the riders as they were last placed.
    std::vector<Rect> riders;
    /// The pieces that can be seen, as they would stand unlifted; kept between frames for its room.
    struct AtRest {
        Rect box;
        Vector3 rest;
        LiftedClear* piece;
    };
    std::vector<AtRest> atRest;
    /// The labels of the pieces that have moved this frame.
    std::vector<Quillane::FieldLabel*> moved;
};

/// Whether the main camera draws this point of the world within the screen.
bool IsOnTheScreen(const Vector3& point) {
    const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
    const Vector2 screen(Screen::Size());
    return pixel.z > 0 && pixel.x >= 0 && pixel.y >= 0 && pixel.x <= screen.x && pixel.y <= screen.y;
}

/// How far a box moved `across` must climb to stand clear of the body, by `clearance` above it, and of each of `taken`,
/// by `GAP`; and the first of `taken` that it met there, if any. Each climb is upwards and past what caused it, so no
/// more passes are needed than there are boxes.
float Climb(const Rect& box, float across, const std::optional<Rect>& body, float clearance,
            std::span<const Rect> taken, const Rect** firstMet) {
    float up = 0;
    const auto meets = [&](const Rect& other) {
        return Rect(box.x + across, box.y + up, box.width, box.height).Overlaps(other);
    };
    std::size_t passes = taken.size() + 2;
    for (bool moved = true; moved && passes > 0; --passes) {
        moved = false;
        if (body && meets(*body)) {
            up = body->Max().y + clearance - box.y;
            moved = true;
        }
        for (const Rect& other : taken) {
            if (!meets(other)) continue;
            if (firstMet && !*firstMet) *firstMet = &other;
            up = other.Max().y + LiftedClear::GAP - box.y;
            moved = true;
        }
    }
    return up;
}

}  // namespace

ENGINE_REGISTER(LiftedClear)

std::span<const Rect> KeptClear::Riders() {
    return Global<LiftedPieces>().riders;
}

void KeptClear::StartPlacing() {
    Global<LiftedPieces>();
}

void KeptClear::Set(SceneObject* body) {
    Global<State>().body = body;
}

void KeptClear::AddPointer(SceneObject& pointer) {
    Global<State>().pointers.emplace_back(&pointer);
    StartPlacing();
}

void KeptClear::RemovePointer(SceneObject& pointer) {
    std::erase(Global<State>().pointers, Ref<SceneObject>(&pointer));
}

std::optional<Rect> KeptClear::PointerBox(const SceneObject& pointer) {
    const Camera* camera = Camera::Main();
    return camera ? BoxOfPointer(pointer, *camera) : std::nullopt;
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
    Global<LiftedPieces>().pieces.emplace_back(this);
}

void LiftedClear::OnDisable() {
    std::erase(Global<LiftedPieces>().pieces, Ref<LiftedClear>(this));
    SetAway(false);
    GetTransform().SetLocalPosition(_rest);
}

Vector3 LiftedClear::RestPosition() const {
    const Transform& self = GetTransform();
    return self.Parent() ? self.Parent()->TransformPoint(_rest) : _rest;
}

void LiftedClear::PlaceAll() {
    // The countdowns and the labels look at the HUD's covers, found once for all of them.
    const Quillane::FieldLabelCover::Batch batch;
    LiftedPieces& state = Global<LiftedPieces>();
    state.riders.clear();
    // The pointers float where they must, and the rest keep clear of them.
    if (const Camera* camera = Camera::Main()) {
        for (const Ref<SceneObject>& pointer : Global<State>().pointers) {
            if (const std::optional<Rect> box = pointer ? BoxOfPointer(*pointer, *camera) : std::nullopt)
                state.riders.push_back(*box);
        }
    }
    // The outline that they keep clear of is found once for all of them.
    const std::optional<Rect> body = KeptClear::Outline(POSE_ROOM);
    std::vector<Ref<LiftedClear>>& pieces = state.pieces;
    state.moved.clear();
    // The countdowns on the ground, placed last, give way to what stands over it.
    if (pieces.empty()) {
        Footboard_Timer::PlaceAll(body, state.riders);
        return Quillane::FieldLabel::SetRiders(state.riders);
    }
    // Measured where they would stand unlifted, nearest the camera first, which keeps its place: those further off
    // stand above it, as they do in the field.
    state.atRest.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]) continue;
        const Vector3 rest = pieces[i]->RestPosition();
        if (const std::optional<Rect> box = pieces[i]->BoxAtRest(rest))
            state.atRest.push_back({*box, rest, pieces[i].Get()});
        else {
            pieces[i]->SetAway(false);
            pieces[i]->Place(rest, Vector2(0));
        }
    }
    std::ranges::sort(state.atRest, {}, [](const LiftedPieces::AtRest& piece) { return piece.box.y; });
    const float screenWidth = static_cast<float>(Screen::Size().x);
    const float screenHeight = static_cast<float>(Screen::Size().y);
    const float layoutScale = Screen::LayoutScale();
    for (const auto& [atRest, rest, piece] : state.atRest) {
        // One whose creature stands at the foot of the screen, or beyond it, rises into it whole.
        const Rect box(atRest.x, std::max(atRest.y, GAP), atRest.width, atRest.height);
        Vector2 by(0, box.y - atRest.y);
        if (box.width <= screenWidth - 2 * GAP) {
            if (box.x < GAP) by.x = GAP - box.x;
            if (box.Max().x > screenWidth - GAP) by.x = screenWidth - GAP - box.Max().x;
        }
        const Rect* met = nullptr;
        by.y += Climb(box, by.x, body, piece->_clearance, state.riders, &met);
        // One that would climb over more than its own height stands beside the first piece that it met instead, where
        // that is nearer: bunched creatures' panels stand side by side rather than in a tower far above them.
        if (met && by.y > box.height) {
            for (const float side : {met->x - GAP - box.Max().x, met->Max().x + GAP - box.x}) {
                if (box.x + side < GAP || box.Max().x + side > screenWidth - GAP) continue;
                const float up = box.y - atRest.y + Climb(box, side, body, piece->_clearance, state.riders, nullptr);
                if (std::abs(side) + up < std::abs(by.x) + by.y) by = Vector2(side, up);
            }
        }
        // Nor is any of it cut by the top of the screen, which it stands below.
        by.y = std::min(by.y, screenHeight - GAP - atRest.Max().y);
        // Far from its creature, it would be read as another's or as nobody's: it waits unseen at its place instead. So
        // it does where the edge would push it in over the field while its creature stands beyond that edge.
        const Rect placed(atRest.x + by.x, atRest.y + by.y, atRest.width, atRest.height);
        const bool isPushedIn = by.x != 0 || box.y != atRest.y;
        const bool isAway = by != Vector2(0) && ((isPushedIn && !IsOnTheScreen(rest)) ||
                                                 piece->IsAwayFromOwner(placed, atRest, rest, layoutScale));
        piece->SetAway(isAway);
        if (isAway) {
            piece->Place(rest, Vector2(0));
            continue;
        }
        piece->Place(rest, by);
        // Moved far, it lands a few pixels off what was reckoned, as the camera's slant has it: the others keep clear
        // of where it is drawn.
        const std::optional<Rect> landed = by.y > atRest.height ? piece->DrawnBoxes().all : std::nullopt;
        state.riders.push_back(landed ? *landed : Rect(atRest.x + by.x, atRest.y + by.y, atRest.width, atRest.height));
    }
    Footboard_Timer::PlaceAll(body, state.riders);
    // The labels of what has moved look again, with the numbers, at what of the HUD stands over them now.
    Quillane::FieldLabel::SetRiders(state.riders, state.moved);
}

std::optional<Rect> LiftedClear::BoxAtRest(const Vector3& rest) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    // Most of the field's creatures are far off the screen, and need not be looked at more closely.
    const Vector3 at = camera->WorldToScreenPoint(rest);
    const Vector2 screen(Screen::Size());
    if (!(at.z > 0) || at.x < -_reach || at.x > screen.x + _reach || at.y < -_reach || at.y > screen.y) return {};
    // The box as it is drawn unlifted, measured there: a creature that leans or turns carries it aside as well as up,
    // which no reckoning from the lifted box would undo.
    Transform& self = GetTransform();
    const Vector3 lifted = self.Position();
    constexpr float STILL = 0.01f;
    if (glm::distance(lifted, rest) <= STILL) return DrawnBoxes().all;
    self.SetPosition(rest);
    const std::optional<Rect> box = DrawnBoxes().all;
    self.SetPosition(lifted);
    return box;
}

void LiftedClear::Place(const Vector3& rest, Vector2 by) {
    Transform& self = GetTransform();
    Vector3 wanted = rest;
    if (const Camera* camera = Camera::Main(); camera && by != Vector2(0)) {
        // Up and across the screen, a unit of the camera's up and right covers about this many pixels where it stands.
        const Vector3 at = camera->WorldToScreenPoint(rest);
        const Vector3 up = camera->GetTransform().Up();
        const Vector3 right = camera->GetTransform().Right();
        const float upPerUnit = camera->WorldToScreenPoint(rest + up).y - at.y;
        const float acrossPerUnit = camera->WorldToScreenPoint(rest + right).x - at.x;
        if (upPerUnit > 0) wanted += up * (by.y / upPerUnit);
        if (acrossPerUnit > 0) wanted += right * (by.x / acrossPerUnit);
    }
    // What it carries is moved only when it must be, by more than a trembling; its labels are then looked at again.
    constexpr float STILL = 0.01f;
    if (glm::distance(self.Position(), wanted) <= STILL) return;
    self.SetPosition(wanted);
    std::vector<Quillane::FieldLabel*>& moved = Global<LiftedPieces>().moved;
    for (Quillane::FieldLabel* label : GetObject().GetComponentsInChildren<Quillane::FieldLabel>())
        moved.push_back(label);
}

bool LiftedClear::IsAwayFromOwner(const Rect& placed, const Rect& atRest, const Vector3& rest,
                                  float layoutScale) const {
    // Moved by no more than it may stand further off, it cannot stand further off: most lifts are short.
    const float farthest = _beside * layoutScale;
    if (glm::length(placed.Min() - atRest.Min()) <= farthest) return false;
    const Camera& camera = *Camera::Main();
    const CameraView view = camera.View();
    const Vector2Int pixels = camera.PixelSize();
    Bounds owner;
    const auto include = [&](const Vector3& point) {
        const Vector3 pixel = Camera::ScreenPointOf(view, pixels, point);
        if (pixel.z > 0) owner.Include(Vector3(Vector2(pixel), 0));
    };
    include(rest);
    // A creature keeps its meshes: they are found once, and again should one go.
    if (!_hasOwnerMeshes || std::ranges::any_of(_ownerMeshes, [](const Ref<MeshRenderer>& mesh) { return !mesh; })) {
        _ownerMeshes.clear();
        if (const Transform* parent = GetTransform().Parent()) {
            for (MeshRenderer* renderer : parent->GetObject().GetComponentsInChildren<MeshRenderer>()) {
                if (!renderer->GetTransform().IsChildOf(GetTransform())) _ownerMeshes.emplace_back(renderer);
            }
        }
        _hasOwnerMeshes = true;
    }
    for (const Ref<MeshRenderer>& renderer : _ownerMeshes) {
        if (!renderer->IsEnabled() || !renderer->HasBounds()) continue;
        // The box's own corners: the box aligned to the world's axes round a creature that is turned stands well
        // beyond it on the screen.
        const OrientedBox box = renderer->RestBox();
        for (int corner = 0; corner < 8; ++corner) {
            include(box.center + (corner & 1 ? 1.0f : -1.0f) * box.reach[0] +
                    (corner & 2 ? 1.0f : -1.0f) * box.reach[1] + (corner & 4 ? 1.0f : -1.0f) * box.reach[2]);
        }
    }
    // What is read as its is what can be seen of it, which may be the least part of all that it carries: as it stands
    // now, that part is found within the whole, and taken to both places. Where nothing of it can be seen now, as under
    // the HUD, it is weighed whole, as it would be seen where it goes.
    const auto [whole, seenNow] = DrawnBoxes();
    if (!whole) return false;
    const Rect seen = seenNow.value_or(*whole);
    const auto seenOf = [&](const Rect& box) {
        return Rect::FromCorners(box.Min() + seen.Min() - whole->Min(), box.Max() + seen.Max() - whole->Max());
    };
    const auto apart = [&](const Rect& box) {
        return glm::length(
            glm::max(glm::max(Vector2(owner.min) - box.Max(), box.Min() - Vector2(owner.max)), Vector2(0)));
    };
    return apart(seenOf(placed)) - apart(seenOf(atRest)) > farthest;
}

void LiftedClear::SetAway(bool isAway) {
    // While away, each frame, for a panel that it takes on meanwhile is hidden as well.
    if (!isAway && !std::exchange(_isAway, false)) return;
    _isAway = isAway;
    for (Quillane::FieldLabel* label : GetObject().GetComponentsInChildren<Quillane::FieldLabel>())
        label->SetAway(isAway);
}

LiftedClear::Boxes LiftedClear::DrawnBoxes() const {
    const Camera& camera = *Camera::Main();
    const CameraView view = camera.View();
    // The corners of all, and which of them are seen.
    std::vector<std::pair<Vector3, bool>> corners;
    // Down through what it carries, under the fades that let it be seen. A canvas counts with its rectangle and the
    // pictures and texts drawn beyond it, such as a row of drops wider than its panel. A canvas that a sign switches
    // off under the HUD counts all the same: where the pieces stand must not hang on whether they are drawn there.
    // It is not seen, though, nor what it holds.
    const auto visit = [&](const auto& self, const Transform& node, float alpha, bool onCanvas, bool isSeen) -> void {
        constexpr float FAINTEST = 0.1f;
        const SceneObject& object = node.GetObject();
        if (!object.IsActiveSelf()) return;
        if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->Alpha();
        if (alpha < FAINTEST) return;
        const auto* graphic = onCanvas ? object.GetComponent<Graphic>() : nullptr;
        const auto* label = object.GetComponent<Quillane::FieldLabel>();
        const auto* canvas = object.GetComponent<Canvas>();
        // Hidden for being away, it would be seen where it stands.
        isSeen = isSeen && !(label && label->IsCoveredWhereItStands()) &&
                 !(canvas && !canvas->IsEnabled() && !(label && label->IsCovered()));
        const auto add = [&](const auto& points) {
            for (const Vector3& point : points) corners.emplace_back(point, isSeen);
        };
        if (canvas || (graphic && graphic->IsEnabled())) {
            add(object.GetRectTransform().WorldCorners());
            onCanvas = true;
        }
        if (onCanvas) {
            for (const Transform* child : node.Children()) self(self, *child, alpha, true, isSeen);
            return;
        }
        // So does a sprite that its label hides.
        if (const auto* sprite = object.GetComponent<SpriteRenderer>();
            sprite && (sprite->IsEnabled() || (label && label->IsCovered())) &&
            sprite->GetColor().a * alpha >= FAINTEST)
            add(sprite->WorldCorners(view));
        for (const Transform* child : node.Children()) self(self, *child, alpha, false, isSeen);
    };
    visit(visit, GetTransform(), 1, false, true);
    if (corners.empty()) return {};
    Bounds all, seen;
    const Vector2Int pixels = camera.PixelSize();
    for (const auto& [corner, isSeen] : corners) {
        const Vector3 pixel = Camera::ScreenPointOf(view, pixels, corner);
        if (!(pixel.z > 0)) return {};
        all.Include(Vector3(Vector2(pixel), 0));
        if (isSeen) seen.Include(Vector3(Vector2(pixel), 0));
    }
    const auto box = [](const Bounds& drawn) -> std::optional<Rect> {
        if (drawn.Empty()) return std::nullopt;
        return Rect::FromCorners(Vector2(drawn.min), Vector2(drawn.max));
    };
    return {box(all), box(seen)};
}

}  // namespace Tarnwick
