#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// The camera's rig. It orbits a target and follows it rigidly or at a limited speed, glides to a new one, and shakes.
class Tracker : public Engine::Component {
public:
    enum class UpdateTime { Manual = 0, LateUpdate = 1 };

    /// During a glide, the glide point.
    Engine::Transform* Target() const { return _target; }
    /// The point that is followed during a glide. It must not move with the rig.
    Engine::Transform* ChildRoot() const { return _childRoot; }

    /// Degrees, wrapped into 0..360. At 0 the camera looks along +z.
    float Azimuth() const { return _azimuth; }
    void SetAzimuth(float azimuth);
    /// Degrees from straight above, wrapped into 0..90.
    float Elevation() const { return _elevation; }
    void SetElevation(float elevation);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From the target to the orbit's pivot.
    Engine::Vector3 BeginOffset() const { return _beginOffset; }
    void SetBeginOffset(Engine::Vector3 offset) { _beginOffset = offset; }
    /// Added to the final position, outside the smoothing.
    Engine::Vector3 FinishOffset() const { return _finishOffset; }
    void SetFinishOffset(Engine::Vector3 offset) { _finishOffset = offset; }

    /// Chooses between rigid and speed-limited following.
    void ChangeImmdiately(bool immediately) { _immediately = immediately; }
    void ChangeUpdateTime(UpdateTime updateTime) { _updateTime = updateTime; }
    /// `doneCallback` runs on arrival, and never if another change cuts the glide short.
    void ChangeTarget(Engine::Transform* target, bool immediate, std::function<void()> doneCallback = {});
    /// One update of the rig.
    void Tracking();
    /// Ignored while a shake runs.
    void Shaking();

private:
    void LateUpdate() override;
    Engine::Routine Co_ChangeTarget(Engine::Ref<Engine::Transform> target, std::function<void()> doneCallback);
    Engine::Vector3 AdvanceShake();

    UpdateTime _updateTime = UpdateTime::LateUpdate;
    Engine::OptionalRef<Engine::Transform> _target;
    float _azimuth = 0.0f;
    float _elevation = 60.0f;
    float _radius = 15.0f;
    Engine::Vector3 _beginOffset{0.0f};
    Engine::Vector3 _finishOffset{0.0f};
    bool _immediately = false;
    float _moveSpeed = 3.5f;

    bool _useChangeLerp = true;
    float _changeUnitDist = 2.0f;
    float _changeTimePerUnit = 0.1f;
    float _changeTime_Min = 0.5f;
    float _changeTime_Max = 1.5f;
    Engine::Curve _changeCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Engine::OptionalRef<Engine::Transform> _childRoot;
    Engine::RoutineHandle _coChangeTarget;

    float _maxShakeTime = 0.09f;
    float _shakeIntensity = 0.35f;
    float _shakeSpeed = 30.0f;
    bool _isShaking = false;
    float _shakeTime = 0.0f;

    ENGINE_COMPONENT(Tracker, Engine::Component, _updateTime, _target, _azimuth, _elevation, _radius, _beginOffset,
                     _finishOffset, _immediately, _moveSpeed, _useChangeLerp, _changeUnitDist, _changeTimePerUnit,
                     _changeTime_Min, _changeTime_Max, _changeCurve, _childRoot, _maxShakeTime, _shakeIntensity,
                     _shakeSpeed)
};
ENGINE_ENUM(Tracker::UpdateTime, Manual, LateUpdate)

}  // namespace Tarnwick
