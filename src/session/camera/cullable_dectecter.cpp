/*
 * Listens to a trigger volume and wakes or rests the items and characters that cross its border.
 * `Init` connects the events, and `Fit` then keeps the volume matched to the screen's shape and
 * the camera's distance.
 */
#include "session/camera/cullable_dectecter.h"

#include "characters/character_base.h"
#include "characters/items/item.h"
#include "engine/engine.h"
#include "session/camera/cullable.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(CullableDectecter)

namespace {

ICullable* IdentifyCullable(Collider* collider) {
    if (Item* item = Item::Identify(collider)) return item;
    // A character that is not cullable yields null here, and the callers then leave it alone.
    return dynamic_cast<ICullable*>(CharacterBase::Identify(collider));
}

}  // namespace

void CullableDectecter::Init() {
    if (!_triggerReceiver) return;
    _triggerReceiver->OnReceiveTriggerEnter.AddOnce(this, &CullableDectecter::OnEnterView);
    _triggerReceiver->OnReceiveTriggerExit.AddOnce(this, &CullableDectecter::OnExitView);
}

void CullableDectecter::Fit(float radius) {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // At radius 15, a 1080 by 2400 screen has an aspect of 0.45, which is raised to 0.5625 and
    // gives a width of 8.44. A 1536 by 2048 screen keeps its 0.75 and gets 11.25.
    const Vector3 scale{radius * std::max(aspect, MIN_ASPECT), radius, radius};
    if (scale != GetTransform().LocalScale()) GetTransform().SetLocalScale(scale);
}

void CullableDectecter::OnEnterView(Collider* collider) {
    if (ICullable* cullable = IdentifyCullable(collider)) cullable->DisableCull();
}

void CullableDectecter::OnExitView(Collider* collider) {
    if (ICullable* cullable = IdentifyCullable(collider)) cullable->EnableCull();
}

}  // namespace Tarnwick
