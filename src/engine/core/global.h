#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/system.h"

namespace Engine {

/// The process-wide state of one `Runtime`: one value per type, made on first use and destroyed newest first.
class Globals {
public:
    Globals();
    ~Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    template <class State>
    static State& Get() {
        if (State* state = Find<State>()) [[likely]] {
            return *state;
        }
        return Create<State>(SlotOf<State>());
    }
    /// The state if it has been made, without making it.
    template <class State>
    static State* Find() {
        const std::size_t slot = SlotOf<State>();
        return _current && slot < _current->_slots.size() ? static_cast<State*>(_current->_slots[slot]) : nullptr;
    }

    /// The states that are systems, in their order of running. May grow during a frame.
    const std::vector<System*>& Systems() const { return _systems; }
    /// Destroys every state.
    void Clear();

private:
    struct Entry {
        std::size_t slot;
        std::shared_ptr<void> state;
        System* system;
    };

    template <class State>
    static std::size_t SlotOf() {
        static const std::size_t SLOT = NewSlot();
        return SLOT;
    }
    template <class State>
    [[gnu::noinline]] static State& Create(std::size_t slot) {
        Globals& globals = Current();
        auto state = std::make_shared<State>();
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, State>) system = state.get();
        globals.Adopt({slot, state, system});
        return *state;
    }
    static std::size_t NewSlot();
    static Globals& Current();
    void Adopt(Entry entry);

    static inline Globals* _current = nullptr;
    std::vector<void*> _slots;
    std::vector<Entry> _entries;
    std::vector<System*> _systems;
};

/// Where a static class keeps its fields, so that a new `Runtime` starts them afresh. Main thread only.
template <class State>
State& Global() {
    return Globals::Get<State>();
}

}  // namespace Engine
