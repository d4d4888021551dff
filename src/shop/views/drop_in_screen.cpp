/*
 * Activates a screen and starts its drop-in routine on opening, then deactivates it and reports
 * back on closing.
 */
#include "shop/views/drop_in_screen.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

ENGINE_REGISTER(DropInScreen)

void DropInScreen::Open(std::function<void()> onHideCallback) {
    _onHideCallback = std::move(onHideCallback);
    GetObject().SetActive(true);
    Quillane::BehaviourExtensions::SwapCoroutine(
        *this, _coShow, Co_DropIn(RTF_Top, _canvasGroups, _leafDecoAnis, _curveShowDirecting, _showDirectingDuration));
}

void DropInScreen::Close() {
    GetObject().SetActive(false);
    // The member is emptied before the call, so a callback that opens the screen again keeps the
    // new callback it sets.
    if (const auto onHide = std::exchange(_onHideCallback, nullptr)) onHide();
}

}  // namespace Tarnwick
