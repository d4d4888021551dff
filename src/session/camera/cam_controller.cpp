/*
 * Passes the session's camera requests on to the tracker and keeps the culling volume as large as
 * the tracker's distance demands. Both parts are optional, and each call checks for the part it
 * needs.
 */
#include "session/camera/cam_controller.h"

#include "data/records/level_records.h"
#include "engine/engine.h"
#include "session/camera/cullable_dectecter.h"
#include "session/camera/tracker.h"

namespace Tarnwick {

ENGINE_REGISTER(CamController)

void CamController::Init() {
    if (_cullableDectecter) _cullableDectecter->Init();
}

void CamController::LateUpdate() {
    // Checked each frame, so a change of radius from whatever source reaches the volume without a
    // call from the one who made it.
    if (_tracker && _cullableDectecter) _cullableDectecter->Fit(_tracker->Radius());
}

void CamController::ChangeTarget(Engine::Transform* target, bool immediately, std::function<void()> doneCallback) {
    // Without a tracker `doneCallback` is dropped and not run, so do not let essential progress
    // hang on it alone.
    if (_tracker) _tracker->ChangeTarget(target, immediately, std::move(doneCallback));
}

void CamController::ChangeTrackImmdiately(bool immediately) {
    if (_tracker) _tracker->ChangeImmdiately(immediately);
}

void CamController::SetRadius(float radius) {
    if (_tracker) _tracker->SetRadius(radius);
}

void CamController::SetRadiusByLevel(int level) {
    // Keeps the present radius when there is no data for the level.
    if (const PlayerLevelData* data = PlayerLevelData::GetNearData(level)) {
        SetRadius(static_cast<float>(data->cam_traker_radius));
    }
}

void CamController::Shaking() {
    if (_tracker) _tracker->Shaking();
}

void CamController::SetEnableTracker(bool enable) {
    if (_tracker) _tracker->SetEnabled(enable);
}

}  // namespace Tarnwick
