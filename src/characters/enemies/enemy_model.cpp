/*
 * Changes an enemy's skin and height to show hits and death. A hit lights a fading glow; death
 * swaps the texture, and once its clip is done the model waits and sinks. `FinishDisappear` undoes
 * all of it and ends both the sinking and, through `SetActiveModel`, any earlier state.
 */
#include "characters/enemies/enemy_model.h"

#include "engine/engine.h"
#include "engine/render/outline.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/texture.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(EnemyModel)

void EnemyModel::SetActiveModel(bool isActive) {
    // Not only while it sinks: an enemy that was culled as it fell is still frozen in its death clip.
    FinishDisappear();
    // Must come second: `FinishDisappear` switches the object off, even when it is to be shown.
    GetObject().SetActive(isActive);
}

void EnemyModel::OnInit() {
    _dieTexture = Resources::Load<Texture>(PATH_TEXTURE_DIE);
    // Now and not as it dies: a restored respawn wait puts the colour back without a death.
    if (SkinRenderer()) _originColor = SkinRenderer()->SharedMaterial()->GetColor(STR_ALBEDO_COLOR);
}

void EnemyModel::Flash() {
    if (!SkinRenderer() || !GetObject().IsActiveInScene()) return;
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coFlash, Co_Flash());
}

Routine EnemyModel::Co_Flash() {
    for (float time = 0.0f; time < _flashTime; time += Time::Delta()) {
        // Fades evenly: after 0.08 of 0.16 seconds, half of `_flashColor` is left.
        SetGlow(Math::Lerp(_flashColor, Color::Black(), time / _flashTime));
        co_await NextFrame();
    }
    // Inside the loop the fraction stays below 1, so a trace of glow would remain.
    SetGlow(Color::Black());
}

void EnemyModel::SetGlow(Color glow) {
    if (SkinRenderer()) SkinRenderer()->GetMaterial()->SetColor(STR_EMISSION_COLOR, glow);
}

void EnemyModel::OnDie() {
    // Without `_originTexture` the skin is left alone, since `FinishDisappear` could not restore
    // it.
    if (!SkinRenderer() || !_dieTexture || !_originTexture) return;

    Material& skin = *SkinRenderer()->GetMaterial();
    skin.SetMainTexture(_dieTexture);
    skin.SetColor(STR_ALBEDO_COLOR, Color::White());
}

void EnemyModel::Disappear() {
    if (_coDisappear.IsRunning() || !_outline) return;
    _outline->SetEnabled(false);
    _coDisappear = StartRoutine(Co_Disappear());
}

Routine EnemyModel::Co_Disappear() {
    co_await Seconds(MAX_WAIT_DIE_TIME);

    const Vector3 start = GetTransform().LocalPosition();
    // Relative to the start: halfway through the time, the model is 5 of its 10 units down.
    const Vector3 end = start - Math::UP * DISAPPAER_Y_VALUE;
    for (float timer = 0.0f; timer < MAX_DISAPPEAR_TIME;) {
        timer += Time::Delta();
        GetTransform().SetLocalPosition(Math::Lerp(start, end, timer / MAX_DISAPPEAR_TIME));
        co_await NextFrame();
    }
    FinishDisappear();
}

void EnemyModel::FinishDisappear() {
    GetTransform().SetLocalPosition(Math::ZERO);
    if (_outline) _outline->SetEnabled(true);
    SetGlow(Color::Black());
    if (_originTexture && SkinRenderer()) {
        Material& skin = *SkinRenderer()->GetMaterial();
        skin.SetMainTexture(_originTexture);
        skin.SetColor(STR_ALBEDO_COLOR, _originColor);
    }
    GetObject().SetActive(false);  // This also ends the sinking, and resets the animator.
    _coDisappear = nullptr;
}

}  // namespace Tarnwick
