/*
 * Flashes the first skin renderer red after a hit and seats the egg on its mount.
 * ChangeDamagedSkin replaces a running flash with a new one, and the routine fades both colours
 * through Tint back to the albedo stored in OnInit.
 */
#include "characters/player/player_model.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/skinned_renderer.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

ENGINE_REGISTER(PlayerModel)

void PlayerModel::OnInit() {
    _originAlbedoColor = _skinRenderers.at(0)->SharedMaterial()->GetColor(STR_ALBEDO_COLOR);
}

void PlayerModel::ChangeDamagedSkin() {
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coChangeDamagedSkin, Co_ChangeDamagedSkin());
}

Routine PlayerModel::Co_ChangeDamagedSkin() {
    for (float time = Time::Delta(); time < _changeDamageSkinTime; time += Time::Delta()) {
        // With the default linear curve and 0.5 s, a time of 0.125 s gives 0.25, a quarter of the
        // way back from red.
        const float recovery = _damagedAnimCurve.Evaluate(time / _changeDamageSkinTime);
        Tint(Math::Lerp(RED, _originAlbedoColor, recovery), Math::Lerp(RED, Color::Black(), recovery));
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact end colours are set here.
    Tint(_originAlbedoColor, Color::Black());
    _coChangeDamagedSkin = nullptr;
}

void PlayerModel::Tint(Color albedo, Color emission) {
    // Asked for each time, because a level-up may change the skin in the middle of a flash.
    Material& material = *_skinRenderers.at(0)->GetMaterial();
    material.SetColor(STR_ALBEDO_COLOR, albedo);
    material.SetColor(STR_EMISSION_COLOR, emission);
}

void PlayerModel::SetEggTransform(Transform* eggTf) {
    if (!eggTf) return;
    // Parented first, because the local values below are relative to the parent.
    eggTf->SetParent(_eggTransform);
    eggTf->SetLocalPosition(Math::ZERO);
    eggTf->SetLocalRotation(Math::IDENTITY);
    eggTf->SetLocalScale(Math::ONE);
}

}  // namespace Tarnwick
