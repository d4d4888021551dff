#pragma once

#include <vector>

#include "engine/core/application.h"
#include "engine/core/global.h"
#include "ui/counters/counter_display.h"

namespace Tarnwick {

/// The counters of one class that its static operations reach, and the point that their icons usually fly from.
/// Destroyed counters drop out.
template <class Counter>
class CounterRoster {
public:
    static CounterRoster& Get() { return Engine::Global<CounterRoster>(); }

    void Add(CounterDisplay& counter) {
        std::erase(_counters, nullptr);
        _counters.emplace_back(&counter);
    }
    /// Adds the counter, with its icons off, unless a live one is listed.
    void AddIfFirst(CounterDisplay& counter) {
        if (!IsEmpty()) return;
        Add(counter);
        counter.SetUseAbsorbFx(false);
    }
    bool IsEmpty() const {
        return std::ranges::all_of(_counters, [](const auto& counter) { return !counter; });
    }

    /// Follows the screen when that is resized.
    Engine::Vector3 HomePoint() const { return {_homePoint * Engine::Vector2(Engine::Screen::Size()), 0}; }
    void SetHomePoint(Engine::Vector3 point) {
        _homePoint = Engine::Vector2(point) / Engine::Vector2(Engine::Screen::Size());
    }

    void SetSpreadPoint(Engine::Vector3 point) const {
        for (const auto& counter : _counters) {
            if (counter) counter->SetSpreadPoint_FromUI(point);
        }
    }
    void SetUseAbsorbFx(bool use) const {
        for (const auto& counter : _counters) {
            if (counter) counter->SetUseAbsorbFx(use);
        }
    }

private:
    std::vector<Engine::Ref<CounterDisplay>> _counters;
    Engine::Vector2 _homePoint{0};  ///< In shares of the screen.
};

}  // namespace Tarnwick
