/*
 * Tracks progress towards a required count, either by taking a total from one source shared by all
 * conditions or by adding up events as they arrive. `SetProgression` replaces whatever was added
 * before.
 */
#include "data/counters/condition.h"

#include "engine/core/global.h"
#include "engine/core/math.h"

namespace Tarnwick {

namespace {

struct ConditionState {
    Condition::CountSource countSource;
};

}  // namespace

Condition::CountSource& Condition::GetCountFromEventCollector() {
    return Engine::Global<ConditionState>().countSource;
}

Condition::Condition(EGlobalEventType type, int param, int fulfillmentCount)
    : _type(type), _param(param), _fulfillmentCount(fulfillmentCount) {}

void Condition::SetProgression() {
    const CountSource& source = GetCountFromEventCollector();
    _progressionCount = source ? source(_type, _param) : 0;
}

void Condition::UpdateProgression(const GlobalEventInfo& info) {
    if (info.GlobalEventType != _type || info.EventParam != _param) return;
    // Saturating keeps a huge count from wrapping to a negative one, which would undo the
    // fulfilment.
    _progressionCount = Engine::Math::SaturatingAdd(_progressionCount, info.LastIncreasedCount);
    if (IsFulfilled()) OnFulfilled.Raise();
}

}  // namespace Tarnwick
