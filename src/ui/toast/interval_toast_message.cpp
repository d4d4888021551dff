#include "ui/toast/interval_toast_message.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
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
    state.lastShowMessageTime = Time::Scaled();
    IngameToastMessage::Show(message, SHOWING_DURATION, std::move(doneCallback));
}

void IntervalToastMessage::SetVisibility(bool isVisible) {
    Global<State>().isVisible = isVisible;
}

}  // namespace Tarnwick
