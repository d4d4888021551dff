#pragma once

#include <any>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Engine {
class Component;
}

namespace Quillane {

/// The half of a state that does not depend on its key type: running routines on the machine's owner.
///
/// Releasing a state does not stop its routines, so each of them keeps the state alive until it ends.
class StateRoutines : public Engine::Object, public std::enable_shared_from_this<StateRoutines> {
protected:
    /// These two log an error and do nothing else while the state has no owner.
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine);
    void SwapCoroutine(Engine::RoutineHandle& slot, Engine::Routine routine);

    /// These two stop nothing while the state has no owner, which includes `_Release`.
    void StopCoroutine(const Engine::RoutineHandle& handle) const;
    void ReleaseCoroutine(Engine::RoutineHandle& slot) const;

    void SetCoroutineOwner(Engine::Component* owner);

private:
    Engine::Routine KeepingAlive(Engine::Routine routine);

    Engine::Ref<Engine::Component> _coroutineOwner;
};

/// One state of a `SimpleStateMachine`. A state overrides `StateKey` and the hooks that it needs.
template <class TKey>
class SimpleState : public StateRoutines {
public:
    using ChangeCallback = std::function<void(TKey, const std::any&)>;

    virtual TKey StateKey() const = 0;

    /// Releases first, so `_Release` also runs before the first `_Init`.
    void Init(Engine::Component* coroutineOwner, ChangeCallback onChangeState, const std::any& initParam = {}) {
        Release();
        SetCoroutineOwner(coroutineOwner);
        if (onChangeState) {
            _onChangeState = std::make_shared<const ChangeCallback>(std::move(onChangeState));
        }
        _Init(initParam);
    }

    void Release() {
        SetCoroutineOwner(nullptr);
        _onChangeState.reset();
        _Release();
    }

    void Start(TKey preStateKey, const std::any& startParam = {}) { _Start(preStateKey, startParam); }
    void Finish(TKey nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

protected:
    SimpleState() = default;

    virtual void _Init([[maybe_unused]] const std::any& initParam) {}
    virtual void _Release() {}
    virtual void _Start([[maybe_unused]] TKey preStateKey, [[maybe_unused]] const std::any& startParam) {}
    virtual void _Finish([[maybe_unused]] TKey nextStateKey) {}
    virtual void _Update() {}

    /// Asks the machine to switch, which it does before this returns. Nothing happens on a released state.
    void ChangeState(TKey key, const std::any& param = {}) {
        // Held here, because the change may release this very state.
        if (const auto onChangeState = _onChangeState) {
            (*onChangeState)(key, param);
        }
    }

private:
    std::shared_ptr<const ChangeCallback> _onChangeState;
};

}  // namespace Quillane
