/*
 * Holds one pending write as a coroutine, which runs a frame later unless cancelled or flushed.
 */
#include "progression/deferred_save.h"

#include "app/app.h"

namespace Tarnwick {

void DeferredSave::Reserve() {
    if (!_coWrite.IsRunning()) _coWrite = Quillane::App::Coroutine(Co_Write());
}

void DeferredSave::Cancel() {
    _coWrite.Stop();
    _coWrite = nullptr;
}

void DeferredSave::Flush() {
    if (!_coWrite.IsRunning()) return;
    // Stopped first, or the routine would write again next frame.
    Cancel();
    _write();
}

Engine::Routine DeferredSave::Co_Write() {
    co_await Engine::NextFrame();
    _write();
}

}  // namespace Tarnwick
