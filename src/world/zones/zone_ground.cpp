/*
 * Switches a zone's ground between its locked and open looks by writing two colours to its
 * materials and toggling two objects. Init sets the look for the current lock state,
 * StartLerpColor later blends the colours, and SetActiveByLock swaps the objects separately. All
 * colour changes go through SetColors.
 */
#include "world/zones/zone_ground.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(Zone_Ground)

void Zone_Ground::Init(bool isLock) {
    // Without renderers the ground objects are left as they are too.
    if (_renderers.empty()) return;
    SetColors(isLock ? _baseColorOff : _baseColorOn, isLock ? _shadowColorOff : _shadowColorOn);
    SetActiveByLock(isLock);
}

void Zone_Ground::SetActiveByLock(bool isLock) {
    // Both objects are needed; if either is missing, the other is not touched.
    if (!_unlockGround || !_lockGround) return;
    _unlockGround->SetActive(!isLock);
    _lockGround->SetActive(isLock);
}

void Zone_Ground::StartLerpColor(float time, bool immediate, std::function<void()> doneCallback) {
    if (immediate) {
        SetColors(_baseColorOn, _shadowColorOn);
    } else {
        BehaviourExtensions::SwapCoroutine(*this, _coLerp, Co_LerpColor(time, std::move(doneCallback)));
    }
}

void Zone_Ground::Release() {
    SetColors(_baseColorOn, _shadowColorOn);
    // Cleared last, since SetColors reaches the materials through this list.
    _renderers.clear();
}

Routine Zone_Ground::Co_LerpColor(float time, std::function<void()> doneCallback) {
    for (float timer = 0; timer < time;) {
        timer += Time::Delta();
        const float share = _lerpCurve.Evaluate(timer / time);
        SetColors(Math::Lerp(_baseColorOff, _baseColorOn, share), Math::Lerp(_shadowColorOff, _shadowColorOn, share));
        co_await NextFrame();
    }
    // Sets the exact open colours whatever the curve gave last. A time of 0 comes straight here.
    SetColors(_baseColorOn, _shadowColorOn);
    if (doneCallback) doneCallback();
}

void Zone_Ground::SetColors(Color base, Color shadow) {
    for (const Renderer* renderer : _renderers) {
        if (!renderer) continue;
        renderer->SharedMaterial()->SetColor(STR_PROPERTY_BASECOLOR, base);
        renderer->SharedMaterial()->SetColor(STR_PROPERTY_SCOLOR, shadow);
    }
}

}  // namespace Tarnwick
