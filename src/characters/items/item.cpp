/*
 * Carries an item through its life in the scene: thrown, landed, then pulled to a target or sunk
 * into the ground. The first ground contact makes it absorbable and starts the wait to sink;
 * Absorb cancels that wait and starts the flight. Both endings finish in ReturnForced, which
 * clears the two coroutines and restores the physics.
 */
#include "characters/items/item.h"

#include "characters/collider_registry.h"
#include "characters/items/item_type_extension.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "foundation/math/vector_extensions.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/audio/audio_helper.h"
#include "session/audio/haptic_helper.h"

namespace Tarnwick {

using namespace Engine;
using Quillane::BehaviourExtensions::ReleaseCoroutine;

namespace {

constexpr float PICK_UP_VOLUME = 1.5f;

}  // namespace

ENGINE_REGISTER(Item)
ENGINE_REGISTER(DropItem)

Item* Item::Identify(const Collider* collider) {
    return ColliderRegistry<Item>::Find(collider);
}

void Item::PlayPickUpFeedback() {
    AudioHelper::PlaySFX(AudioName::Absorb_Item, PICK_UP_VOLUME);
    HapticHelper::PlayOneshot(EHapticPreset::LightImpact);
}

void Item::OnInit() {
    ColliderRegistry<Item>::Add(_col, this);
}

void Item::OnGet() {
    // One that sank out of view must not come back invisible.
    DisableCull();
    // Sinking switches the outline off, so a reused item needs it back.
    SetOutlined(true);
}

void Item::OnRelease() {
    ColliderRegistry<Item>::Remove(_col);
}

void Item::AddForceTorque(Vector3 force, Vector3 torque, Vector3 initVelocity) {
    // Velocities are set before the impulses, so motion left from an earlier throw doesn't add to
    // this one.
    _rigid->SetVelocity(initVelocity);
    _rigid->SetAngularVelocity(Math::ZERO);
    _rigid->AddImpulse(force);
    _rigid->AddAngularImpulse(torque);
}

void Item::SetStackState(bool isStack, bool canAbsorb) {
    _isStack = isStack;
    _canAbsorb = canAbsorb;
    SetSimulated(!isStack);
}

void Item::ReturnForced() {
    // A routine left running would go on moving an item that has already been returned.
    ReleaseCoroutine(_coAbsorb);
    ReleaseCoroutine(_coDisappear);
    SetSimulated(!_isStack);
    Return();
}

void Item::OnCollisionEnter(const Collision& collision) {
    // The flag also marks a landing already handled, so later bounces are ignored.
    if (_canAbsorb || collision.collider->Layer() != Layers::Find(STRING_GROUND)) return;
    _canAbsorb = true;
    Disappear();
}

void Item::Disappear() {
    if (!GetObject().IsActiveInScene() || !_isDisappear || _coAbsorb || _coDisappear || !_outline) return;
    // A negative wait starts no sinking, so the item lies there until something else takes it.
    if (_waitTimeFromStartDisappear >= 0.0f) _coDisappear = StartRoutine(Co_Disappear());
}

Routine Item::Co_Disappear() {
    co_await Seconds(_waitTimeFromStartDisappear);

    const Vector3 start = GetTransform().Position();
    const Vector3 end = start - Math::UP * DISAPPAER_Y_VALUE;
    SetOutlined(false);
    // With physics on, gravity and collisions would disturb the positions set below.
    SetSimulated(false);
    _canAbsorb = false;
    for (float time = Time::Delta(); time < MAX_DISAPPEAR_TIME; time += Time::Delta()) {
        GetTransform().SetPosition(Math::Lerp(start, end, time / MAX_DISAPPEAR_TIME));
        co_await NextFrame();
    }
    GetTransform().SetPosition(start);
    ReturnForced();
}

void Item::Absorb(const Curve& absorbCurve, float absorbTime, Transform* targetTf, float bezierHeightOffset,
                  const std::function<void(Item*)>& onStartAbsorb) {
    if (!GetObject().IsActiveInScene() || !_canAbsorb || _isStack || _coAbsorb) return;
    if (!ItemTypeExtension::IsAbsorbable(_itemType)) return;

    // Cleared before the callback, so an Absorb called from inside it returns instead of starting
    // a second flight.
    _canAbsorb = false;
    if (onStartAbsorb) onStartAbsorb(this);
    PlayPickUpFeedback();
    ReleaseCoroutine(_coDisappear);
    _coAbsorb = StartRoutine(Co_Absorb(absorbCurve, absorbTime, targetTf, bezierHeightOffset));
}

// Curve and target are taken by value, since the coroutine outlives the call that started it.
Routine Item::Co_Absorb(Curve absorbCurve, float absorbTime, Ref<Transform> target, float bezierHeightOffset) {
    Transform& self = GetTransform();
    const Vector3 start = self.Position();
    const Quaternion startRotation = self.Rotation();
    Vector3 control = (start + target->Position()) / 2.0f;
    // The bend is measured from the start height: start 1 and offset 3 give a control height of 4,
    // wherever the target is.
    control.y = start.y + bezierHeightOffset;
    SetSimulated(false);

    float time = 0.0f;
    do {
        co_await NextFrame();
        // The target may vanish between frames; the item then skips the rest of the flight but is
        // still reset and returned.
        if (!target) break;
        time += Time::Delta();
        // Time is added first, so the last pass evaluates the curve at 1 or just beyond: 0.53 of
        // 0.5 seconds gives 1.06.
        const float t = absorbCurve.Evaluate(time / absorbTime);
        self.SetPosition(Quillane::VectorExtensions::CalcBezier(start, control, target->Position(), t));
        self.SetRotation(Math::Lerp(startRotation, target->Rotation(), t));
        self.SetLocalScale(Vector3(_absorbScaleCurve.Evaluate(t)));
    } while (time < absorbTime);
    self.SetLocalScale(Math::ONE);
    ReturnForced();
}

void Item::SetCulling(bool isCulling) {
    if (_isCulling == isCulling) return;
    _isCulling = isCulling;
    if (_renderer) _renderer->SetEnabled(!isCulling);
    SetOutlined(!isCulling);
    if (_rigid) isCulling ? _rigid->Sleep() : _rigid->WakeUp();
}

void Item::SetOutlined(bool isOutlined) {
    if (_outline) _outline->SetEnabled(isOutlined);
}

void Item::SetSimulated(bool isSimulated) {
    if (!_rigid) return;
    _rigid->SetKinematic(!isSimulated);
    _rigid->SetUseGravity(isSimulated);
}

void DropItem::OnReturn() {
    Item::OnReturn();
    // Forgets the value of the last drop, so a reused piece is worth 1 until it is given another.
    _currencyValue = 1;
}

}  // namespace Tarnwick
