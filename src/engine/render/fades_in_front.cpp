#include "engine/render/fades_in_front.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/seen_through.h"
#include "engine/scene/register.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The share of a kept body's drawn box that must lie under another's before that fades, and the least share that
/// keeps it faded: between the two it keeps what it was doing, and so does not flicker at an edge.
constexpr float SHARE_TO_FADE = 0.1f;
constexpr float SHARE_TO_STAY_FADED = 0.03f;
/// Beyond this many units from every kept body, in the ground's plane, or this far beyond it from the camera, not even
/// a long-neck stands in front of one: most of a zone's creatures, and half of those around the dinosaur, are not
/// looked at more closely.
constexpr float FARTHEST_IN_FRONT = 24.0f;
constexpr float FARTHEST_BEYOND = 6.0f;

using Drawn = FadesInFront::Drawn;

/// The box round what stands at the middle of each face of the renderers' boxes at rest: the corners of a box stand
/// far wider on the screen than a body does.
template <class Renderers>
std::optional<Drawn> DrawnBox(const CameraView& view, const Renderers& renderers) {
    Bounds world;
    for (const MeshRenderer* renderer : renderers) {
        if (renderer && renderer->IsActiveAndEnabled() && renderer->HasBounds())
            world.Include(renderer->RestBox().Aligned());
    }
    if (world.Empty()) return std::nullopt;
    const Vector3 middle = world.Center();
    const Vector3 points[] = {{world.min.x, middle.y, middle.z}, {world.max.x, middle.y, middle.z},
                              {middle.x, world.min.y, middle.z}, {middle.x, world.max.y, middle.z},
                              {middle.x, middle.y, world.min.z}, {middle.x, middle.y, world.max.z}};
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector3& point : points) {
        const Vector4 clip = view.viewProjection * Vector4(point - view.position, 1.0f);
        if (clip.w <= 0.0f) return std::nullopt;  // Beside or behind the camera: nothing to clear the view of.
        const Vector2 onScreen = Vector2(clip) / clip.w;
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    return Drawn{Rect::FromCorners(low, high), glm::dot(middle - view.position, view.forward), middle};
}

/// Whether a creature that stands at `at` may stand in front of one of the kept bodies at all.
bool MayBeInFront(const Vector3& at, const CameraView& view, std::span<const Drawn> kept) {
    const Vector3 ahead = Math::Flat(view.forward);  // Its length is how far the camera looks along the ground.
    return std::ranges::any_of(kept, [&](const Drawn& body) {
        const Vector3 beyond = Math::Flat(at - body.middle);
        return Math::SqrLength(beyond) < FARTHEST_IN_FRONT * FARTHEST_IN_FRONT &&
               glm::dot(beyond, ahead) <= FARTHEST_BEYOND * glm::length(ahead);
    });
}

float CoveredShare(const Rect& kept, const Rect& cover) {
    const Vector2 low = glm::max(kept.Min(), cover.Min());
    const Vector2 high = glm::min(kept.Max(), cover.Max());
    const Vector2 size = glm::max(high - low, Vector2(0.0f));
    const float area = kept.width * kept.height;
    return area > 0.0f ? size.x * size.y / area : 0.0f;
}

struct Fades : System {
    Fades() : System(ESystemOrder::Render) {}
    // After the late updates, where the camera's rig has followed its target.
    void AfterLateUpdate() override { FadesInFront::UpdateAll(); }

    std::vector<FadesInFront*> all;  ///< Each leaves before it is destroyed.
    std::vector<Drawn> kept;         ///< Kept between frames only for its memory.
};

}  // namespace

ENGINE_REGISTER(FadesInFront)

void FadesInFront::OnEnable() {
    Global<Fades>().all.push_back(this);
    CollectRenderers();
}

void FadesInFront::CollectRenderers() {
    _renderers.clear();
    for (MeshRenderer* renderer : GetObject().GetComponentsInChildren<MeshRenderer>(true))
        _renderers.emplace_back(renderer);
}

void FadesInFront::OnDisable() {
    std::erase(Global<Fades>().all, this);
    // A creature that comes back from its pool comes back whole.
    if (std::exchange(_fade, 0.0f) > 0.0f) Apply(1.0f);
}

void FadesInFront::UpdateAll() {
    Fades& fades = Global<Fades>();
    fades.kept.clear();
    const Camera* camera = Camera::Main();
    std::optional<CameraView> view;
    if (camera) {
        view = camera->View();
        for (SeenThrough* keeper : SeenThrough::All()) {
            if (keeper->IsWhole()) continue;  // Drawn over whatever stands in front of it.
            if (const std::optional<Drawn> drawn = DrawnBox(*view, keeper->Renderers())) fades.kept.push_back(*drawn);
        }
    }
    const float seconds = Time::UnscaledDelta();
    for (FadesInFront* fader : fades.all) {
        // Most of a zone's creatures stand far from the dinosaur, drawn whole, and need nothing more this frame.
        const bool mayBeInFront =
            view && !fades.kept.empty() && MayBeInFront(fader->GetTransform().Position(), *view, fades.kept);
        if (mayBeInFront || fader->_fade > 0.0f) fader->Ease(mayBeInFront ? &*view : nullptr, fades.kept, seconds);
    }
}

void FadesInFront::Ease(const CameraView* view, std::span<const Drawn> kept, float seconds) {
    bool isInFront = false;
    if (view) {
        if (const std::optional<Drawn> drawn = DrawnBox(*view, _renderers)) {
            const float needed = _fade > 0.0f ? SHARE_TO_STAY_FADED : SHARE_TO_FADE;
            isInFront = std::ranges::any_of(kept, [&](const Drawn& body) {
                return drawn->depth < body.depth && CoveredShare(body.box, drawn->box) >= needed;
            });
        }
    }
    const float was = _fade;
    const float step = _easeTime > 0.0f ? seconds / _easeTime : 1.0f;
    _fade = Math::MoveTowards(_fade, isInFront ? 1.0f : 0.0f, step);
    if (_fade == was) return;
    // Renderers hung on it since it was enabled, such as a rider, fade with it from the next fade on.
    if (was == 0.0f) CollectRenderers();
    // Quick to thin at first, and slow to settle: what hides the dinosaur lets it be seen at once.
    const float eased = 1.0f - (1.0f - _fade) * (1.0f - _fade);
    Apply(Math::Lerp(1.0f, _opacity, eased));
}

void FadesInFront::Apply(float opacity) const {
    for (MeshRenderer* renderer : _renderers) {
        if (renderer) renderer->SetOpacity(opacity);
    }
}

}  // namespace Engine
