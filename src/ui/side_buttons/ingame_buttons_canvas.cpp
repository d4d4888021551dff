/*
 * Stands between the manager and the cinematic: requests go down, and start and completion come
 * back through two stored actions. `Init` wires this up and must come before `Play`. Whether
 * something runs is asked of the cinematic itself, so there is no second flag to keep in step.
 */
#include "ui/side_buttons/ingame_buttons_canvas.h"

#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "ui/side_buttons/ingame_buttons_cinematic.h"

namespace Tarnwick {

ENGINE_REGISTER(IngameButtonsCanvas)

namespace {

constexpr Quillane::LogClassPrinter LOG("IngameButtonsCanvas", "#00bfff");

}  // namespace

void IngameButtonsCanvas::Init(IngameButtonAction onStartCinematic, IngameButtonAction onCompleteCinematic) {
    _onStartCinematic = std::move(onStartCinematic);
    _onCompleteCinematic = std::move(onCompleteCinematic);
    // The lambdas capture `this`, so the cinematic must not report once the canvas is gone.
    _cinematic->Init([this](IIngameButtonInst* inst) { OnStartCinematic(inst); },
                     [this](IIngameButtonInst* inst) { OnCompleteCinematic(inst); });
}

void IngameButtonsCanvas::Play(IIngameButtonInst* iInst) {
    if (IsPlayingCinematic()) return LOG.Log("이미 플레이중입니다.");
    _cinematic->Play(iInst);
}

bool IngameButtonsCanvas::IsPlayingCinematic() const {
    return _cinematic->IsPlaying();
}

void IngameButtonsCanvas::OnStartCinematic(IIngameButtonInst* inst) {
    LOG.Log("Call onStartCinematic");
    // Either action may be empty; the manager passes none for the start.
    if (_onStartCinematic) _onStartCinematic(inst);
}

void IngameButtonsCanvas::OnCompleteCinematic(IIngameButtonInst* inst) {
    LOG.Log("Call onCompleteCinematic");
    if (_onCompleteCinematic) _onCompleteCinematic(inst);
}

}  // namespace Tarnwick
