#include "session/camera/tracker.h"

#include "engine/engine.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(Tracker)

void Tracker::SetAzimuth(float azimuth) {
    // 370 becomes 10, and -30 becomes 330.
    _azimuth = Math::Repeat(azimuth, 360.0f);
}

void Tracker::SetElevation(float elevation) {
    _elevation = Math::Repeat(elevation, 90.0f);
}

void Tracker::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
}

void Tracker::ChangeTarget(Transform* target, bool immediate, std::function<void()> doneCallback) {
    if (_target != target) {
        // There is nothing to glide between unless both ends exist.
        if (!_useChangeLerp || immediate || !_target || !target) {
            BehaviourExtensions::ReleaseCoroutine(_coChangeTarget);
            _target = target;
        } else if (_childRoot) {
            // The glide point is put where the rig already looks before it becomes the target, so
            // the view does not jump. In a running glide it stays where it is, and the new glide
            // starts from there.
            _childRoot->SetPosition(_target->Position());
            _target = _childRoot;
            BehaviourExtensions::SwapCoroutine(*this, _coChangeTarget,
                                               Co_ChangeTarget(target, std::move(doneCallback)));
            return;
        }
    }
    if (doneCallback) doneCallback();
}

Routine Tracker::Co_ChangeTarget(Ref<Transform> target, std::function<void()> doneCallback) {
    const Vector3 start = _childRoot->Position();
    // The end is fixed at the start of the glide. If the target moves meanwhile, the rig catches
    // up once `_target` is switched over.
    const Vector3 end = target->Position();
    // With the default settings, 20 units take 20 / 2 * 0.1 = 1 second. 4 units would take 0.2 and
    // are raised to 0.5, and 40 would take 2 and are cut to 1.5.
    const float duration =
        Math::Clamp(glm::distance(start, end) / _changeUnitDist * _changeTimePerUnit, _changeTime_Min, _changeTime_Max);

    for (float elapsed = 0.0f; elapsed < duration;) {
        co_await NextFrame();
        if (!_childRoot) break;
        elapsed += Time::Delta();
        _childRoot->SetPosition(Math::Lerp(start, end, _changeCurve.Evaluate(elapsed / duration)));
    }

    if (_childRoot) _childRoot->SetPosition(Math::ZERO);
    _target = target;
    _coChangeTarget = nullptr;
    if (doneCallback) doneCallback();
}

void Tracker::LateUpdate() {
    if (_updateTime == UpdateTime::LateUpdate) Tracking();
}

void Tracker::Tracking() {
    if (!_target) return;

    Transform& rig = GetTransform();
    const Quaternion view = Math::Euler(90.0f - _elevation, -_azimuth, 0.0f);
    rig.SetLocalRotation(view);

    // With elevation 60, azimuth 0 and radius 15, the view is pitched down by 30 degrees, so the
    // rig stands 7.5 above the pivot and about 13 behind it.
    Vector3 position = _target->Position() + _beginOffset - view * Math::FORWARD * _radius;
    // The rig's position already contains the finish offset of the last update. It is taken off
    // before the move and added again after it, or it would pile up.
    if (!_immediately)
        position = Math::MoveTowards(rig.Position() - _finishOffset, position, Time::Delta() * _moveSpeed);
    position += _finishOffset;
    if (_isShaking) position += AdvanceShake();
    rig.SetPosition(position);
}

void Tracker::Shaking() {
    if (_isShaking) return;
    _isShaking = true;
    _shakeTime = 0.0f;
}

Vector3 Tracker::AdvanceShake() {
    // The length counts unscaled time, so slowing or pausing the game does not stretch the shake.
    _shakeTime += Time::UnscaledDelta();
    _isShaking = _shakeTime <= _maxShakeTime;

    const auto phase = static_cast<float>(Time::Scaled()) * _shakeSpeed;
    const Vector2 noise{Math::Noise(0.0f, phase), Math::Noise(phase, 0.0f)};
    // Maps noise from 0..1 to -1..1, so with the default intensity the rig shifts by up to 0.35
    // along x and y.
    return {(noise * 2.0f - 1.0f) * _shakeIntensity, 0.0f};
}

}  // namespace Tarnwick
