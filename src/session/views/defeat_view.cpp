/*
 * Keeps the caller's skip action and runs it after a click sound when BTN_Skip is pressed; Init
 * must come first, because calling an empty std::function throws, and hiding the view afterwards
 * is left to that action.
 */
#include "session/views/defeat_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

ENGINE_REGISTER(DefeatView_Base)
ENGINE_REGISTER(DefeatView)

void DefeatView::Init(std::function<void()> onSkip) {
    _onSkip = std::move(onSkip);
    Hide();
}

void DefeatView::OnButtonEvent(Engine::Button& button) {
    if (&button != BTN_Skip) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    _onSkip();
}

}  // namespace Tarnwick
