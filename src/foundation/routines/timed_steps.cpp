/*
 * Runs a step each frame over a duration; zero or negative seconds give one call with 1.
 */
#include "foundation/routines/timed_steps.h"

#include "engine/core/time.h"

namespace Quillane {

Engine::Routine Co_Over(float seconds, std::function<void(float ratio)> step) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Engine::Time::Delta()) {
        step(elapsed / seconds);
        co_await Engine::NextFrame();
    }
    step(1.0f);
}

}  // namespace Quillane
