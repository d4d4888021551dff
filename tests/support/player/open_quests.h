#pragma once

#include <vector>

#include "data/kinds/global_event_type.h"

namespace Tarnwick {
class QuestInst;
}

namespace Testing {

/// The quests that have been handed out and whose goal is not yet reached.
std::vector<const Tarnwick::QuestInst*> OpenQuests();
/// Whether one of them counts that event.
bool IsAskedFor(Tarnwick::EGlobalEventType event, int param);

}  // namespace Testing
