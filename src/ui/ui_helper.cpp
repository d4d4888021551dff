/*
 * Turns a world point into a place on the canvas by moving an anchor, and sets pieces there.
 */
#include "ui/ui_helper.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace Tarnwick::UIHelper {

using namespace Engine;

Vector3 Cal_ScreenPosition(const RectTransform& rect, RectTransform& anchor, Vector3 target) {
    if (const Camera* camera = Camera::Main()) {
        const Vector2 pixel = camera->WorldToScreenPoint(target);
        // Scales pixels to canvas units: 1080 units over 2160 pixels give 0.5, so pixel 600 lands
        // at 300.
        anchor.SetAnchoredPosition(rect.Size() / Vector2(Screen::Size()) * pixel);
    }
    // With no camera, this is wherever the anchor already stood.
    return anchor.Position();
}

void PlaceOnCanvas(RectTransform& piece, Vector3 worldPosition) {
    piece.SetPosition(worldPosition);
    piece.SetLocalPosition({Vector2(piece.LocalPosition()), 0});
}

}  // namespace Tarnwick::UIHelper
