#include "foundation/states/simple_state.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Quillane {
namespace {

Engine::Routine Co_Holding([[maybe_unused]] std::shared_ptr<StateRoutines> state, Engine::Routine routine) {
    // As a local the routine is destroyed before the state, which its own locals may still refer to.
    const Engine::Routine running = std::move(routine);
    co_await running;
}

}  // namespace

Engine::RoutineHandle StateRoutines::StartCoroutine(Engine::Routine routine) {
    if (!_coroutineOwner) {
        Engine::Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
        return nullptr;
    }
    return _coroutineOwner->StartRoutine(KeepingAlive(std::move(routine)));
}

void StateRoutines::SwapCoroutine(Engine::RoutineHandle& slot, Engine::Routine routine) {
    if (!_coroutineOwner) {
        Engine::Log::Error("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
        return;
    }
    const auto self = weak_from_this().lock();  // The slot is this state's, and the first step may release it.
    BehaviourExtensions::SwapCoroutine(*_coroutineOwner, slot, KeepingAlive(std::move(routine)));
}

void StateRoutines::StopCoroutine(const Engine::RoutineHandle& handle) const {
    if (_coroutineOwner) {
        handle.Stop();
    }
}

void StateRoutines::ReleaseCoroutine(Engine::RoutineHandle& slot) const {
    StopCoroutine(std::exchange(slot, nullptr));
}

void StateRoutines::SetCoroutineOwner(Engine::Component* owner) {
    _coroutineOwner = owner;
}

Engine::Routine StateRoutines::KeepingAlive(Engine::Routine routine) {
    return routine ? Co_Holding(weak_from_this().lock(), std::move(routine)) : nullptr;
}

}  // namespace Quillane
