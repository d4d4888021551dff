/*
 * Drives the breath by the progress of its animation: aim and warn up to 0.23, burn up to 0.7,
 * then put the fire out, and ask for the next attack past 0.99. The area marker is borrowed from
 * the pool during the warning, kept through the fire and returned by `StopFire`, which also serves
 * an early stop.
 */
#include "characters/enemies/attacks/dragon_breath_attack.h"

#include <cmath>

#include "data/records/ai_records.h"
#include "engine/engine.h"
#include "session/pools/ui_pool.h"
#include "ui/panels/area_marker.h"

namespace Tarnwick {

using namespace Engine;

void DragonBreathAttack::OnStop() {
    // Lets the next breath burn at once instead of waiting out the last interval.
    _nextDamagableTime = 0.0;
    StopFire();
}

void DragonBreathAttack::OnUpdate() {
    PlayAnim();
    if (!IsAnimPlaying()) return;

    _currAnimProgress = _actions->CurrAnimNormalizedTime();
    // On the ground plane, like the marker: a raised or lowered head must not narrow the sector.
    _forwardDir = Math::Flat(_actions->PointerTf()->Position() - _actions->CenterTf()->Position());

    if (_currAnimProgress < START_BREATH_PROGRESS && !_isBreathingFire) {
        LookAtTarget();
        ShowPreArea();
    } else if (_currAnimProgress > START_BREATH_PROGRESS && _currAnimProgress < END_BREATH_PROGRESS) {
        if (!_isBreathingFire) StartFire();
        // The damage may end in `Stop`, which zeroes the progress and gives up the marker, so
        // neither test after this chain then passes.
        Burn();
    } else if (_currAnimProgress > END_BREATH_PROGRESS && _isBreathingFire) {
        StopFire();
    }

    if (_currAnimProgress > COMPLETION_PROGRESS) ChangeAttack();
    if (_areaRawData->is_movable && _isBreathingFire && _areaMarker) {
        _areaMarker->Rotate(Math::SignedAngle(_ownerTf->Forward(), _forwardDir, Math::UP));
    }
}

void DragonBreathAttack::ShowPreArea() {
    // Runs on each frame of the warning, but takes a marker from the pool only while none is held.
    if (!_areaMarker) _areaMarker = dynamic_cast<AreaMarker*>(UIPool::Get(EUIPoolType::Pool_AreaMarker));
    if (!_areaMarker) return;

    Transform& marker = _areaMarker->GetTransform();
    if (marker.Parent() != _ownerTf) marker.SetParent(_ownerTf, false);
    marker.SetLocalPosition(Math::ZERO);
    marker.SetLocalScale(Math::ONE * _areaRawData->radius);
    _areaMarker->SetAngle(AREA_TOTAL_DEGREE);
}

void DragonBreathAttack::HideArea() {
    if (_areaMarker) UIPool::Return(EUIPoolType::Pool_AreaMarker, _areaMarker);
    _areaMarker = nullptr;
}

void DragonBreathAttack::StartFire() {
    // Narrows the warning sector to the one that burns.
    if (_areaMarker) _areaMarker->SetAngle(_areaRawData->angle);
    _actions->PlayAttackPs();
    _isBreathingFire = true;
}

void DragonBreathAttack::Burn() {
    if (Time::Scaled() < _nextDamagableTime || !IsInArea()) return;
    // Set only when a hit lands, so a target that steps into the fire late is burnt at once. After
    // a hit at 10.0 the next comes no earlier than 10.5.
    _nextDamagableTime = Time::Scaled() + DAMAGING_CYCLE_SECOND;
    _actions->Damage(_rawData->damage);
}

void DragonBreathAttack::StopFire() {
    HideArea();
    _actions->StopAttackPs();
    _isBreathingFire = false;
}

bool DragonBreathAttack::IsInArea() const {
    if (!IsInRange()) return false;
    const Vector3 toTarget = _targetTf->Position() - _ownerTf->Position();
    // The angle spans both sides of the head's direction: with 60 degrees, a target 29 degrees off
    // is burnt and one 30 degrees off is not.
    return 2.0f * std::abs(Math::SignedAngle(_forwardDir, toTarget, Math::UP)) < _areaRawData->angle;
}

}  // namespace Tarnwick
