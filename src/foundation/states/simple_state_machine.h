#pragma once

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "foundation/states/simple_state.h"

namespace Quillane {

/// Switches between state objects by an enum key. It enters no state by itself, and its owner forwards `Update`.
///
/// A change asked for inside a hook runs at once, inside the running change; a hook may also release the machine.
template <class TKey>
class SimpleStateMachine : public Engine::Object {
public:
    using State = SimpleState<TKey>;
    using StateSet = Engine::OrderedMap<TKey, std::shared_ptr<State>>;

    /// A set with one new state of each type, each under its own key.
    template <class... States>
    static std::shared_ptr<StateSet> MakeStateSet() {
        auto stateSet = std::make_shared<StateSet>();
        for (const auto& state : {std::shared_ptr<State>(std::make_shared<States>())...}) {
            stateSet->insert_or_assign(state->StateKey(), state);
        }
        return stateSet;
    }

    virtual State* CurrentState() const { return _currentState.get(); }
    /// The key type's zero while no state is current.
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

    /// Releases, then takes over the set and initialises its states in order. Their routines run on `coroutineOwner`.
    virtual void Init(std::shared_ptr<StateSet> stateSet, Engine::Component* coroutineOwner,
                      const std::any& initParam = {}) {
        Release();
        if (!stateSet) {
            Engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (coroutineOwner == nullptr) {
            Engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. "
                "상태 내부에서 코루틴을 사용하지 못할 수 있습니다.");
            return;
        }
        _stateSet = stateSet;
        const auto onChangeState =
            Engine::WhileAlive(this, [this](TKey key, const std::any& param) { ChangeState(key, param); });
        for (const auto& state : StatesOf(*stateSet)) {
            if (_stateSet == stateSet) {
                state->Init(coroutineOwner, onChangeState, initParam);
            }
        }
    }

    virtual void Update() {
        if (const auto state = _currentState) {
            state->Update();
        }
    }

    /// Releases every state and empties the set. The current state is forgotten, not finished.
    virtual void Release() {
        const auto forgotten = std::exchange(_currentState, nullptr);
        if (const auto stateSet = std::exchange(_stateSet, nullptr)) {
            for (const auto& state : StatesOf(*stateSet)) {
                state->Release();
            }
            stateSet->clear();
        }
    }

    /// Finishes the current state and starts the one of `key`, even if they are the same.
    virtual void ChangeState(TKey key, const std::any& param = {}) {
        const std::shared_ptr<State> next = FindState(key);
        if (!next) {
            return;
        }
        TKey previousKey{};
        if (const auto previous = _currentState) {
            const Engine::Lifetime machine(this);
            const auto stateSet = _stateSet;
            previousKey = previous->StateKey();
            previous->Finish(next->StateKey());
            // If that released the machine, `next` was released with it and must not start.
            if (!machine.Target() || _stateSet != stateSet) {
                return;
            }
        }
        _currentState = next;
        next->Start(previousKey, param);
    }

private:
    static std::vector<std::shared_ptr<State>> StatesOf(const StateSet& stateSet) {
        std::vector<std::shared_ptr<State>> states;
        for (const auto& [key, state] : stateSet) {
            if (state) {
                states.push_back(state);
            }
        }
        return states;
    }

    std::shared_ptr<State> FindState(TKey key) const {
        const std::shared_ptr<State>* entry = _stateSet ? _stateSet->TryGet(key) : nullptr;
        if (entry != nullptr && *entry) {
            return *entry;
        }
        const char* const reason = !_stateSet         ? "사용할 상태가 하나도 없습니다."
                                   : entry == nullptr ? "변경할 상태를 찾을 수 없습니다. 변경할 상태: {0}"
                                                      : "변경할 상태가 정상이 아닙니다. 변경할 상태: {0}";
        Engine::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] " + Engine::Text::Format(reason, key));
        return nullptr;
    }

    std::shared_ptr<StateSet> _stateSet;
    std::shared_ptr<State> _currentState;
};

}  // namespace Quillane
