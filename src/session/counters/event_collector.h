#pragma once

#include "data/kinds/global_event_type.h"
#include "engine/core/event.h"

namespace Tarnwick {

/// Counts what happens in the game, by kind and by parameter, for quests, buildings and analytics. Listeners are told
/// at once and may count further events themselves.
class EventCollector {
public:
    /// Its `AccumulatedCount` is the kind's total over all parameters.
    using IEventInfo = GlobalEventInfo;
    using Listener = Engine::Handler<const IEventInfo&>;

    /// Loads the counts, and lets every `Condition` read them.
    static void Init();

    static void AddEventCount(EGlobalEventType eventType, int count, int eventParam = 0);
    static int GetEventCount(EGlobalEventType eventType);
    static int GetEventCountWithParam(EGlobalEventType eventType, int eventParam);

    /// A listener registered twice is told twice; unregistering takes out all its registrations.
    static void RegistListener(EGlobalEventType eventType, Listener listener);
    static void UnregistListener(EGlobalEventType eventType, const Listener& listener);
    /// The same for listeners of every kind.
    static void RegistIntegratedListener(Listener listener);
    static void UnregistIntegratedListener(const Listener& listener);

    static void Save();
    static void Load();
    /// Adds the levels and quests that a save from before these counters were versioned has not counted.
    static void RenewSaveData();
};

}  // namespace Tarnwick
