#include "ui/toast/interval_toast_message.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "foundation/ui/widgets/modal_dim.h"
#include "ui/toast/ingame_toast_message.h"

namespace Tarnwick {

using namespace Engine;

namespace {

struct State {
    double lastShowMessageTime = 0;
    bool isVisible = true;
};

}  // namespace

void IntervalToastMessage::Show(std::string_view message, std::function<void()> doneCallback) {
    State& state = Global<State>();
    if (!state.isVisible || Time::Scaled() - state.lastShowMessageTime < INTERVAL_TIME) return;
    // What the field says waits while a popup or a card is over it, and comes again as soon as the field is in sight:
    // the interval starts only with a notice that is seen.
    if (Quillane::ModalDim::IsAnyUp()) return;
    if (IngameToastMessage::Show(message, SHOWING_DURATION, std::move(doneCallback), ToastLayer::Field))
        state.lastShowMessageTime = Time::Scaled();
}

void IntervalToastMessage::SetVisibility(bool isVisible) {
    Global<State>().isVisible = isVisible;
}

}  // namespace Tarnwick
