/*
 * Runs the flight as one routine on the camera controller, taking the joystick and the middle UI
 * away at its start and giving them back at its end. The three waits add up to 3 seconds.
 * `SetBlocked` can cut it short and then puts the camera back itself.
 */
#include "session/camera/camera_tour.h"

#include "characters/player/playable_character.h"
#include "engine/engine.h"
#include "session/camera/cam_controller.h"
#include "session/game_manager_field.h"
#include "ui/ui_manager.h"

namespace Tarnwick {

using namespace Engine;

void CameraTour::Play(Transform* target) {
    if (_isBlocked || _coChangeCam.IsRunning() || !target) return;
    _coChangeCam = _field.Cam()->StartRoutine(Co_ChangeOnboardingCam(target));
}

void CameraTour::SetBlocked(bool isBlocked) {
    _isBlocked = isBlocked;
    if (!isBlocked || !_coChangeCam.IsRunning()) return;

    // The return to play gives back the joystick and the HUD.
    _coChangeCam.Stop();
    // The stopped routine never reaches its own way back. The immediate change also drops a glide
    // in progress, and rigid following is then restored.
    _field.Cam()->ChangeTarget(&_field.Player->GetTransform(), true);
    _field.Cam()->ChangeTrackImmdiately(true);
}

Routine CameraTour::Co_ChangeOnboardingCam(Ref<Transform> target) const {
    const Ref<CamController> cam = _field.Cam();
    const Ref<UIManager> ui = _field.UIManager;

    cam->ChangeTrackImmdiately(false);
    cam->ChangeTarget(target, false);
    ui->EnableJoypad(false);
    ui->Hide_MiddleUIView();
    co_await Seconds(FIRST_WAIT_TIME);

    cam->ChangeTrackImmdiately(false);
    co_await Seconds(WAIT_ONBOARDING_TIME);

    // The player is looked up only now, so the flight back goes to whichever character the field
    // holds at this moment.
    cam->ChangeTarget(&_field.Player->GetTransform(), false);
    co_await Seconds(BACK_WAIT_TIME);

    cam->ChangeTrackImmdiately(true);
    ui->EnableJoypad(true);
    ui->Show_MiddleUIView();
}

}  // namespace Tarnwick
