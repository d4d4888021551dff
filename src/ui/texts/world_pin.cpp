/*
 * Places a text over a world point by projecting it to the canvas through the anchor, then
 * shifting it by an offset.
 */
#include "ui/texts/world_pin.h"

#include "engine/scene/rect_transform.h"
#include "ui/ui_helper.h"

namespace Tarnwick {

using namespace Engine;

WorldPin::WorldPin(RectTransform& canvas, RectTransform& anchorTarget, Vector3 point)
    : _canvas(&canvas), _anchorTarget(&anchorTarget), _point(point) {}

WorldPin::WorldPin(RectTransform& canvas, RectTransform& anchorTarget, Transform& target)
    : _canvas(&canvas), _anchorTarget(&anchorTarget), _target(&target), _point(target.Position()) {}

void WorldPin::Place(RectTransform& text, Vector2 offset) {
    // The last position is kept, so a text whose target has gone stays over the spot where it was
    // last placed.
    if (_target) _point = _target->Position();
    UIHelper::PlaceOnCanvas(text, UIHelper::Cal_ScreenPosition(*_canvas, *_anchorTarget, _point));
    text.SetAnchoredPosition(text.AnchoredPosition() + offset);
}

}  // namespace Tarnwick
