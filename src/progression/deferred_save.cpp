#include "progression/deferred_save.h"

#include "app/app.h"

namespace Tarnwick {

void DeferredSave::Reserve() {
    // Before the app wakes nothing runs routines; whatever changes then is written by the next save.
    if (!_coWrite.IsRunning() && Quillane::App::singleton()) _coWrite = Quillane::App::Coroutine(Co_Write());
}

void DeferredSave::Cancel() {
    _coWrite.Stop();
    _coWrite = nullptr;
}

void DeferredSave::Flush() {
    if (!_coWrite.IsRunning()) return;
    Cancel();
    _write();
}

Engine::Routine DeferredSave::Co_Write() {
    if (_delaySeconds > 0.0) {
        co_await Engine::UnscaledSeconds(_delaySeconds);
    } else {
        co_await Engine::NextFrame();
    }
    while (_isHeld) co_await Engine::NextFrame();
    _write();
}

}  // namespace Tarnwick
