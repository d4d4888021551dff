#include "app/ads/run_after.h"

#include "app/app.h"

namespace Quillane {
namespace {

Engine::Routine Co_RunAfter(double seconds, std::function<void()> action) {
    co_await Engine::Seconds(seconds);
    action();
}

}  // namespace

Engine::RoutineHandle RunAfter(double seconds, std::function<void()> action) {
    return App::Coroutine(Co_RunAfter(seconds, std::move(action)));
}

}  // namespace Quillane
