/*
 * Passes the offer and press handler on to the button, and plays a clip when the canvas is shown
 * or hidden.
 */
#include "rewards/offer/ingame_rv_canvas.h"

#include "engine/animation/clip_player.h"
#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(IngameRVCanvas)

void IngameRVCanvas::Init(IRewardInst& offer, RVButton::PressHandler onPress) {
    _rvButton->Init(offer, std::move(onPress));
}

void IngameRVCanvas::Show() {
    _animation->Play(ANI_SHOW);
}

void IngameRVCanvas::Hide() {
    _animation->Play(ANI_HIDE);
}

}  // namespace Tarnwick
