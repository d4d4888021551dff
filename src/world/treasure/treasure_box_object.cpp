/*
 * Takes one box from the dinosaur's approach to its release. Entering the trigger starts the gauge
 * and a coroutine that counts the same time, and leaving it or a refusal from `_tryBoxOpen` ends
 * both. An opened box reports itself and then waits for its owner to call `CloseBox`, which ends
 * in `Release`. `Init` must come first, since it supplies the callbacks and connects the trigger.
 */
#include "world/treasure/treasure_box_object.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "session/audio/audio_helper.h"
#include "session/audio/haptic_helper.h"
#include "session/triggers/trigger_receiver.h"
#include "world/treasure/treasure_box_open_gage.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TreasureBoxObject)

void TreasureBoxObject::Init(std::function<void()> onCoolTimeAction, std::function<void()> onReleaseAction,
                             std::function<void(bool)> onCollisionAction, std::function<bool()> tryBoxOpen) {
    if (std::exchange(_isInit, true)) return;
    _onCoolTimeAction = std::move(onCoolTimeAction);
    _onReleaseAction = std::move(onReleaseAction);
    _onCollisionAction = std::move(onCollisionAction);
    _tryBoxOpen = std::move(tryBoxOpen);
    HideGage();
    if (!_triggerReceiver) return;
    _triggerReceiver->OnReceiveTriggerEnter.Add(this, &TreasureBoxObject::OnEnterPlayer);
    _triggerReceiver->OnReceiveTriggerExit.Add(this, &TreasureBoxObject::OnExitPlayer);
}

void TreasureBoxObject::OnEnterPlayer(Collider*) {
    // An opened box stays in place until it has closed, and `_isOpen` keeps a second visit from
    // paying it again.
    if (_coOpen.IsRunning() || _isOpen || !_tryBoxOpen()) return;
    _onCollisionAction(true);
    _gageUI->GetObject().SetActive(true);
    _gageUI->ChargeOpenGage(_openTime);
    _coOpen = StartRoutine(Co_Open());
}

void TreasureBoxObject::OnExitPlayer(Collider*) {
    if (_isOpen || !_coOpen.IsRunning()) return;
    _coOpen.Stop();
    GiveUpOpening();
}

Routine TreasureBoxObject::Co_Open() {
    for (float elapsed = 0; elapsed <= _openTime && _tryBoxOpen(); elapsed += Time::Delta()) co_await NextFrame();
    // The loop ends either because the time is up or because opening was refused, and this second
    // question tells which.
    if (!_tryBoxOpen()) {
        GiveUpOpening();
        co_return;
    }
    HideGage();
    _isOpen = true;
    _boxAnim->Play(ANIM_BOX_OPEN);
    AudioHelper::PlaySFX(AudioName::Open_TreasureBox);
    HapticHelper::PlayOneshot(EHapticPreset::MediumImpact);
    _onCoolTimeAction();
}

void TreasureBoxObject::GiveUpOpening() {
    HideGage();
    _onCollisionAction(false);
}

void TreasureBoxObject::HideGage() {
    _gageUI->ResetOpenGage();
    _gageUI->GetObject().SetActive(false);
}

void TreasureBoxObject::CloseBox() {
    // Expiry and payout may both ask for the closing. Only the first starts it, so the release is
    // not run twice.
    if (_coClose) return;
    if (_triggerReceiver) {
        _triggerReceiver->Release();
        _triggerReceiver->GetObject().SetActive(false);
    }
    _coClose = StartRoutine(Co_Close());
}

Routine TreasureBoxObject::Co_Close() {
    _boxAnim->SetBool(ANIM_BOX_CLOSE, true);
    co_await Seconds(_closeTime);
    Release();
}

void TreasureBoxObject::Release() {
    if (_triggerReceiver) {
        _triggerReceiver->OnReceiveTriggerEnter.Remove(this, &TreasureBoxObject::OnEnterPlayer);
        _triggerReceiver->OnReceiveTriggerExit.Remove(this, &TreasureBoxObject::OnExitPlayer);
    }
    _triggerReceiver = nullptr;
    _boxAnim->SetBool(ANIM_BOX_CLOSE, false);
    // Comes last because the owner answers by destroying this object.
    if (_onReleaseAction) _onReleaseAction();
}

void TreasureBoxObject::DestroyBox() {
    Destroy(&GetObject());
}

}  // namespace Tarnwick
