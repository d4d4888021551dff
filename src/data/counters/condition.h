#pragma once

#include <functional>

#include "data/kinds/global_event_type.h"
#include "engine/core/event.h"

namespace Tarnwick {

/// A count of one event with one parameter that has to be reached.
class Condition : public Engine::Object {
public:
    /// Gives the total so far of an event with a parameter.
    using CountSource = std::function<int(EGlobalEventType type, int param)>;

    /// Raised by every matching event that leaves the condition fulfilled, not only the first.
    Engine::Event<> OnFulfilled;

    /// The game binds this to its event counters. Until then every total is 0.
    static CountSource& GetCountFromEventCollector();

    Condition(EGlobalEventType type, int param, int fulfillmentCount);

    EGlobalEventType Type() const { return _type; }
    int Param() const { return _param; }
    int FulfillmentCount() const { return _fulfillmentCount; }
    int ProgressionCount() const { return _progressionCount; }
    bool IsFulfilled() const { return _progressionCount >= _fulfillmentCount; }

    /// Takes the counters' total as the progress, without raising `OnFulfilled`.
    void SetProgression();
    /// Takes a saved progress, without raising `OnFulfilled`.
    void SetProgressionCount(int count) { _progressionCount = count; }
    /// Adds the event's increase if both its kind and its parameter match.
    void UpdateProgression(const GlobalEventInfo& info);

private:
    EGlobalEventType _type;
    int _param;
    int _fulfillmentCount;
    int _progressionCount = 0;
};

}  // namespace Tarnwick
