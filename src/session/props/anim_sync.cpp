/*
 * Starts a receiver's animation at the point its sender has reached: AddReceiver hands over a
 * callback that reads the sender's normalised time, and OnEnable passes the result to Play.
 */
#include "session/props/anim_sync.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(AnimSyncReceiver)
ENGINE_REGISTER(AnimSyncSender)

void AnimSyncReceiver::OnEnable() {
    // A receiver that was never registered starts its current state from 0.
    if (_animator) _animator->Play(_animator->CurrentState().nameHash, _getSyncTime ? _getSyncTime() : 0.0f);
}

void AnimSyncSender::AddReceiver(AnimSyncReceiver* receiver) {
    if (receiver) receiver->Regist([sender = Engine::Ref(this)] { return sender ? sender->SendSyncTime() : 0.0f; });
}

float AnimSyncSender::SendSyncTime() const {
    return _animator ? _animator->CurrentState().normalizedTime : 0.0f;
}

}  // namespace Tarnwick
