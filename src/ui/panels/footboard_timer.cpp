#include "ui/panels/footboard_timer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/ui/widgets/field_label.h"
#include "ui/texts/kept_clear.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(Footboard_Timer_Base)
ENGINE_REGISTER(Footboard_Timer)

namespace {

struct Countdowns {
    std::vector<Ref<Footboard_Timer>> live;
    std::uint64_t nextSequence = 0;
    std::vector<Rect> clearOf;  ///< Kept between frames for its room.
};

/// The move along the ground from `from` that the camera shows as a move of `by` pixels, as near as a straight
/// reckoning at that spot gives it.
Vector3 GroundMove(const Camera& camera, Vector3 from, Vector2 by) {
    const Vector3 right = Math::Flat(camera.GetTransform().Right());
    if (glm::length(right) < 1e-4f) return Vector3(0);
    const Vector3 across = glm::normalize(right);
    const Vector3 ahead = glm::cross(across, Math::UP);
    const Vector2 at(camera.WorldToScreenPoint(from));
    const Vector2 perAcross = Vector2(camera.WorldToScreenPoint(from + across)) - at;
    const Vector2 perAhead = Vector2(camera.WorldToScreenPoint(from + ahead)) - at;
    const float determinant = perAcross.x * perAhead.y - perAcross.y * perAhead.x;
    if (std::abs(determinant) < 1e-4f) return Vector3(0);
    return across * ((by.x * perAhead.y - by.y * perAhead.x) / determinant) +
           ahead * ((perAcross.x * by.y - perAcross.y * by.x) / determinant);
}

}  // namespace

void Footboard_Timer::Init(Vector3 initPos, float) {
    _spot = initPos + Math::UP;
    GetTransform().SetPosition(_spot);
    GetTransform().SetEulerAngles({90, 50, 0});
    _laidAt = Time::Unscaled();
    Settle();
}

void Footboard_Timer::Refresh(std::string_view time, float secondsLeft) {
    TMP_LeftTime->SetText(time);
    _secondsLeft = secondsLeft;
    Settle();
}

void Footboard_Timer::OnEnable() {
    auto& countdowns = Global<Countdowns>();
    _sequence = countdowns.nextSequence++;
    countdowns.live.emplace_back(this);
    KeptClear::StartPlacing();
}

void Footboard_Timer::OnDisable() {
    std::erase(Global<Countdowns>().live, Ref<Footboard_Timer>(this));
}

bool Footboard_Timer::Covers(const Footboard_Timer& other) const {
    // It lies flat but turned, so any two whose middles are closer than its long side may cross.
    const float reach = GetRectTransform().Size().x * GetTransform().WorldScale().x;
    return glm::length(Math::Flat(other._spot - _spot)) < reach;
}

void Footboard_Timer::Settle() {
    auto& live = Global<Countdowns>().live;
    std::erase(live, nullptr);
    const bool outranked = std::ranges::any_of(live, [&](const Ref<Footboard_Timer>& other) {
        if (other.Get() == this || !Covers(*other)) return false;
        return other->_secondsLeft < _secondsLeft ||
               (other->_secondsLeft == _secondsLeft && other->_sequence < _sequence);
    });
    const bool isDue = Time::Unscaled() - _laidAt >= SHOW_DELAY;
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(isDue && !outranked && !_isAway);
}

void Footboard_Timer::PlaceAll(const std::optional<Rect>& body, std::vector<Rect>& taken) {
    auto& live = Global<Countdowns>().live;
    const Camera* camera = Camera::Main();
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (live[i]) live[i]->Place(camera, body, taken);
    }
}

void Footboard_Timer::Place(const Camera* camera, const std::optional<Rect>& body, std::vector<Rect>& taken) {
    Transform& self = GetTransform();
    Vector3 wanted = _spot;
    const Vector2 screen(Screen::Size());
    const Vector3 spot = camera ? camera->WorldToScreenPoint(_spot) : Vector3(0);
    bool isAway = camera && (!(spot.z > 0) || spot.x < 0 || spot.x > screen.x || spot.y < 0 || spot.y > screen.y);
    const auto* canvas = GetComponent<Canvas>();
    if (camera && !isAway && canvas) {
        // Its drawn box as it lies at its spot: it lies turned, so the box holds some empty corners.
        const Vector3 back = _spot - self.Position();
        Vector2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
        bool isBefore = true;
        for (const Vector3& corner : GetRectTransform().WorldCorners()) {
            const Vector3 pixel = camera->WorldToScreenPoint(corner + back);
            isBefore = isBefore && pixel.z > 0;
            low = glm::min(low, Vector2(pixel));
            high = glm::max(high, Vector2(pixel));
        }
        const Rect box = Rect::FromCorners(low, high);
        std::vector<Rect>& clearOf = Global<Countdowns>().clearOf;
        clearOf.assign(taken.begin(), taken.end());
        if (body) clearOf.push_back(*body);
        const Rect within(EDGE, EDGE, screen.x - 2 * EDGE, screen.y - 2 * EDGE);
        const std::optional<Vector2> by =
            isBefore ? Quillane::FieldLabelCover::ShiftClear(box, within, clearOf) : std::nullopt;
        // Among a crowd, as in a fight over its spot, it would stand too far from its spot to tell of it: it waits
        // until there is room.
        isAway = !by || glm::length(*by) > std::max(box.width, box.height);
        if (!isAway && *by != Vector2(0)) {
            // One more reckoning from where the first one lands takes up most of what the camera's slant leaves.
            wanted += GroundMove(*camera, _spot, *by);
            const Vector2 landed = Vector2(camera->WorldToScreenPoint(wanted)) - Vector2(spot);
            wanted += GroundMove(*camera, wanted, *by - landed);
        }
        if (!isAway && canvas->IsEnabled()) taken.push_back(Rect(box.x + by->x, box.y + by->y, box.width, box.height));
    }
    constexpr float STILL = 0.01f;
    if (glm::distance(self.Position(), wanted) > STILL) self.SetPosition(wanted);
    if (isAway != _isAway) {
        _isAway = isAway;
        Settle();
    }
}

}  // namespace Tarnwick
