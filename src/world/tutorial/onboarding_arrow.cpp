/*
 * Moves and turns the tutorial arrow each frame, once it has both something to follow and
 * something to point at. `Update` runs `Track` first, because `Look` aims from the position that
 * `Track` has just set and needs to know whether the arrow hovers. Showing and hiding switch only
 * the model, so the component can go on tracking while nothing is seen.
 */
#include "world/tutorial/onboarding_arrow.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "foundation/logging/log_printer.h"
#include "ui/texts/kept_clear.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("OnboardingArrow", "#ffd700");

/// The arrow is flat: pointing straight down it could stand edge on, so there it turns its face to the camera.
Vector3 UpFor(Vector3 direction) {
    const Camera* camera = Camera::Main();
    // The horizontal part of a vertical direction is zero: (0, -3, 0) flattens to (0, 0, 0),
    // whereas (1, -3, 0) keeps a heading and uses the world's up.
    const bool isVertical = Math::Normalize(Math::Flat(direction)) == Math::ZERO;
    return isVertical && camera ? -camera->GetTransform().Forward() : Math::UP;
}

}  // namespace

ENGINE_REGISTER(OnboardingArrow)

void OnboardingArrow::Show() {
    _model->SetActive(true);
}

void OnboardingArrow::Hide() {
    _model->SetActive(false);
}

void OnboardingArrow::OnEnable() {
    if (_model) KeptClear::AddPointer(*_model);
}

void OnboardingArrow::OnDisable() {
    if (_model) KeptClear::RemovePointer(*_model);
}

bool OnboardingArrow::IsShown() const {
    return _model->IsActiveInScene();
}

std::vector<Vector3> OnboardingArrow::SightPoints() const {
    if (!_to || !IsShown()) return {};
    const Vector3 target = _to->Position();
    return {GetTransform().Position(), target, target + Math::UP * (TARGET_HEIGHT / 2),
            target + Math::UP * TARGET_HEIGHT};
}

std::optional<Rect> OnboardingArrow::DrawnBox() const {
    return KeptClear::PointerBox(*_model);
}

void OnboardingArrow::ChangeTrackFrom(Transform* from) {
    if (!from) {
        LOG.Error("from is null");
        return;
    }
    _from = from;
    GetTransform().SetPosition(from->Position());
}

void OnboardingArrow::ChangeLookTo(Transform* to, float toDistance, float induceHeight) {
    if (!to) {
        LOG.Error("to is null.");
        return;
    }
    _to = to;
    _toDistance = toDistance;
    _induceHeight = induceHeight;
}

void OnboardingArrow::ChangeScaleAndFromDistanceByLevel(int level) {
    if (_scales.empty()) return;
    // Levels count from 1 and indices from 0. With five scales, level 0 takes the first and level
    // 9 the last.
    const float scale = _scales[Math::Clamp(level, 1, static_cast<int>(_scales.size())) - 1];
    _model->GetTransform().SetLocalScale(Vector3(scale));
    // A bigger arrow floats further ahead: scale 1.5 gives a distance of 4.5.
    _fromDistance = scale * FROMDIST_TO_SCALE_RATIO;
}

void OnboardingArrow::Update() {
    if (_from && _to) Look(Track());
}

bool OnboardingArrow::Track() {
    const Vector3 from = _from->Position();
    const Vector3 target = _to->Position();
    // The goal lies `_fromDistance` from the followed transform towards the target. With the
    // target 20 away and a distance of 4.5, 15.5 remain, so a `_toDistance` of 16 makes the arrow
    // hover. Squared lengths spare a square root.
    const Vector3 goal = from + Math::Normalize(target - from) * _fromDistance;
    const bool isNear = _toDistance > 0 && Math::SqrLength(target - goal) <= _toDistance * _toDistance;

    Transform& self = GetTransform();
    // Hovering sets the place outright, without easing or pins. Otherwise each frame covers a
    // share of the gap: 0.02 s at a duration of 0.1 s closes a fifth of it.
    self.SetPosition(isNear ? target + Math::UP * _induceHeight
                            : _fixedTrack.Apply(Math::Lerp(self.Position(), goal, Time::Delta() / _trackingDuration)));
    return isNear;
}

void OnboardingArrow::Look(bool isNear) {
    Transform& self = GetTransform();
    const Vector3 direction = _to->Position() - self.Position();
    // A zero direction gives no heading to turn to, so the rotation stays.
    if (direction != Math::ZERO) {
        const Quaternion goal = Math::LookRotation(direction, UpFor(direction));
        self.SetRotation(Math::Lerp(self.Rotation(), goal, Time::Delta() / _lookingDuration));
    }
    // The pins are left out while hovering, so that they cannot keep the arrow from tilting down
    // at its target.
    if (!isNear) self.SetEulerAngles(_fixedLook.Apply(self.EulerAngles()));
}

}  // namespace Tarnwick
