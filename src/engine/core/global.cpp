/*
 * Keeps the registry of per-runtime states: `Adopt` files each new one under its type's slot, in
 * order of creation and, if it is a system, in running order. `Clear` undoes this from the newest
 * back.
 */
#include "engine/core/global.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Globals::Globals() {
    if (_current) throw std::logic_error("Only one runtime may exist at a time");
    _current = this;
}

Globals::~Globals() {
    Clear();
    // Comes after `Clear`, since a state made by a destructor still needs the current registry.
    _current = nullptr;
}

void Globals::Clear() {
    // A destructor may ask for a state that has already gone; that makes a fresh one, which goes next.
    while (!_entries.empty()) {
        Entry entry = std::move(_entries.back());
        // Popped before the state is destroyed, because its destructor may add entries to this
        // vector.
        _entries.pop_back();
        std::erase(_systems, entry.system);
        entry.state.reset();
        _slots[entry.slot] = nullptr;
    }
}

std::size_t Globals::NewSlot() {
    // Never reset, so a type keeps its slot across runtimes.
    static std::size_t count = 0;
    return count++;
}

Globals& Globals::Current() {
    if (!_current) throw std::logic_error("There is no runtime");
    return *_current;
}

void Globals::Adopt(Entry entry) {
    if (entry.slot >= _slots.size()) _slots.resize(entry.slot + 1);
    _slots[entry.slot] = entry.state.get();
    if (entry.system) {
        // Systems of equal order run in order of creation: a new 2 among 1, 2, 3 goes after the
        // old 2.
        _systems.insert(std::ranges::upper_bound(_systems, entry.system->Order(), {}, &System::Order), entry.system);
    }
    _entries.push_back(std::move(entry));
}

}  // namespace Engine
