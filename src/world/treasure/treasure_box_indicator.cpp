/*
 * Runs one routine that picks the nearest box, places the arrow for it each frame and picks again
 * at intervals. PointAt replaces the running routine with one for the new list, and does nothing
 * before SetActivation(true) or without a view. The routine ends and hides the view when no box is
 * left or the player is gone.
 */
#include "world/treasure/treasure_box_indicator.h"

#include <cmath>

#include "app/app.h"
#include "data/records/treasure_box_records.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "world/treasure/treasure_box_indicator_view.h"
#include "world/treasure/treasure_box_object.h"

namespace Tarnwick {

using namespace Engine;
using Quillane::App;

void TreasureBoxIndicator::Init(TreasureBoxIndicatorView* view, Transform* playerTF) {
    _view = view;
    _playerTF = playerTF;
    _canIndicator = false;
    if (view) view->GetObject().SetActive(false);
}

void TreasureBoxIndicator::SetActivation(bool active) {
    _canIndicator = active;
    if (!active) App::ReleaseCoroutine(_coIndicate);
}

void TreasureBoxIndicator::SetVisibility(bool isVisible) {
    if (_view) _view->SetVisibility(isVisible);
}

void TreasureBoxIndicator::PointAt(std::vector<TempBoxData> boxList) {
    if (_canIndicator && _view) App::SwapCoroutine(_coIndicate, Co_IndicateTarget(std::move(boxList)));
}

// The list is taken by value because the routine outlives the call that started it.
Routine TreasureBoxIndicator::Co_IndicateTarget(std::vector<TempBoxData> boxList) {
    Ref<TreasureBoxObject> target;
    for (float checkTime = 0; _view && _playerTF; checkTime += Time::Delta()) {
        // A target that reads as null is replaced at once; otherwise the choice holds for the
        // interval, which spares a search on each frame.
        if (!target || checkTime >= RETARGET_INTERVAL) {
            target = ChooseNearest(boxList);
            checkTime = 0;
        }
        if (!target) break;
        Display(target->GetTransform());
        co_await NextFrame();
    }
    if (_view) _view->GetObject().SetActive(false);
}

TreasureBoxObject* TreasureBoxIndicator::ChooseNearest(const std::vector<TempBoxData>& boxList) {
    const TempBoxData* nearest = nullptr;
    // Squared distances are compared, so the limit of 1e8 means 10,000 units; a box that far away
    // or farther is not chosen.
    float nearestDistance = MAX_SQR_DISTANCE;
    for (const TempBoxData& record : boxList) {
        if (!record.Box) continue;
        const float distance = Math::SqrLength(record.Box->GetTransform().Position() - _playerTF->Position());
        if (distance >= nearestDistance) continue;
        nearest = &record;
        nearestDistance = distance;
    }
    if (!nearest) return nullptr;
    if (const auto* visual = TreasureBoxVisualCategory::TryGetVisualPath(nearest->BoxData->box_visual_category)) {
        _view->SetIndicatorThumbnail(visual->indicator_path);
    }
    return nearest->Box;
}

void TreasureBoxIndicator::Display(const Transform& target) {
    const Camera* camera = Camera::Main();
    if (!camera || !_view->Canvas()) return;
    const Vector3 viewport = camera->WorldToViewportPoint(target.Position());
    const bool isOnScreen = viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
    _view->GetObject().SetActive(!isOnScreen);
    if (isOnScreen) return;

    // Half the canvas less the padding: a canvas of 1080 by 1920 gives 435 by 640.
    const Vector2 halfSize = _view->Canvas()->Size() / LIMITRECT_RADIUSFACT0R - Vector2(PADDING_WIDTH, PADDING_HEIGHT);
    Vector2 direction = Math::Normalize((Vector2(viewport) - 0.5f) * Vector2(Screen::Size()) / halfSize);
    // A point behind the camera projects mirrored, so its direction is turned round.
    if (viewport.z < 0) direction = -direction;
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    // Written this way round, the test also stops a NaN, which a target exactly at the centre
    // could give when normalised.
    if (!(reach > 0)) return;
    _view->RotateArrow(Math::Euler(0, 0, Math::Atan2(direction.y, direction.x) * Math::RAD_TO_DEG));
    // Dividing by the larger component pushes the point onto the rectangle's edge. With a half
    // size of 435 by 640, the direction (0.6, 0.8) lands at (326.25, 640).
    _view->SetPosArrow(halfSize * direction / reach);
}

}  // namespace Tarnwick
