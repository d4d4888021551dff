#include "support/steering.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/navigation/nav_path.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "ui/hud/panel_joypad.h"

namespace Testing {

using namespace Engine;

namespace {

/// As shares of the screen's size and of its width; the throw is past the stick's limit. The stick takes a press
/// anywhere, so a thumb that finds a popup of the field where it likes to rest, such as a hatcher's, comes down
/// beside it instead.
constexpr Vector2 STICK_RESTS[] = {{0.5f, 0.36f}, {0.5f, 0.2f}, {0.22f, 0.3f}, {0.78f, 0.3f}};
constexpr float STICK_THROW = 0.14f;
constexpr float SEARCH_RADIUS = 10.0f;
constexpr float BERTH = 1.5f;

bool TryPlan(NavPath& path, const NavMesh& mesh, Vector3 from, Vector3 goal) {
    const std::optional<NavPoint> start = mesh.Nearest(from, SEARCH_RADIUS);
    const std::optional<NavPoint> end = mesh.Nearest(goal, SEARCH_RADIUS);
    if (!start || !end) return false;
    path.Plan(mesh, *start, *end);
    return true;
}

}  // namespace

float ArrivalReach(const Transform& target) {
    float reach = 1.5f;
    for (const SphereCollider* trigger : target.GetObject().GetComponentsInChildren<SphereCollider>(true)) {
        if (trigger->IsTrigger()) reach = std::max(reach, trigger->Radius() * trigger->GetTransform().WorldScale().x);
    }
    return reach;
}

Vector2 Steering::Rest() {
    const Vector2 screen(Screen::Size());
    for (const Vector2 rest : STICK_RESTS) {
        const SceneObject* front = Global<UISystem>().HitTest(rest * screen);
        if (front && front->GetComponentInParent<Tarnwick::PanelJoypad>()) return rest * screen;
    }
    return STICK_RESTS[0] * screen;
}

Vector3 Steering::NextCorner(Vector3 from, Vector3 goal) {
    const NavMesh& mesh = Global<NavWorld>().CurrentMesh();
    NavPath path;
    if (!TryPlan(path, mesh, from, goal)) return goal;
    const NavPath::Leg leg = path.NextLeg(mesh);
    if (leg.isLast) return goal;

    // The dinosaur is wider than the mesh's clearance, so it takes a corner wide of what stands there.
    Vector3 away{0.0f};
    for (float angle = 0; angle < 360; angle += 30) {
        const Vector3 probe = leg.corner + Math::Euler(0, angle, 0) * Math::FORWARD * BERTH;
        if (const auto nearest = mesh.Nearest(probe, SEARCH_RADIUS)) away += Math::Flat(nearest->position - probe);
    }
    return leg.corner + Math::Normalize(away) * BERTH;
}

std::optional<float> Steering::WalkingDistance(Vector3 from, Vector3 goal) {
    const NavMesh& mesh = Global<NavWorld>().CurrentMesh();
    NavPath path;
    if (!TryPlan(path, mesh, from, goal) || path.IsPartial()) return std::nullopt;
    return path.Length(mesh);
}

void Steering::Push(Vector3 direction) {
    const Transform& camera = Camera::Main()->GetTransform();
    const Vector3 up = Math::Normalize(Math::Flat(camera.Forward()));
    const Vector2 push = Math::Normalize(Vector2(glm::dot(direction, camera.Right()), glm::dot(direction, up)));
    if (!std::exchange(_isHeld, true)) _finger.Down(_rest = Rest());
    _finger.Move(_rest + push * STICK_THROW * static_cast<float>(Screen::Width()));
}

void Steering::Release() {
    if (std::exchange(_isHeld, false)) _finger.Up();
}

}  // namespace Testing
