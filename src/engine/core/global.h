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
        static const std::size_t SLOT = NewSlot();
        if (_current && SLOT < _current->_slots.size() && _current->_slots[SLOT]) [[likely]] {
            return *static_cast<State*>(_current->_slots[SLOT]);
        }
        return Create<State>(SLOT);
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
