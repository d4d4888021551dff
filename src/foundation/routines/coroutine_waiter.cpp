/*
 * Polls the shared flag once a frame and rearms it after release.
 */
#include "foundation/routines/coroutine_waiter.h"

namespace Quillane {

Engine::Routine CoroutineWaiter::Co_Wait(std::shared_ptr<bool> isArmed) {
    while (*isArmed) {
        co_await Engine::NextFrame();
    }
    *isArmed = true;
}

}  // namespace Quillane
