/*
 * Turns the trigger messages of a boss arena into one enter and one exit event for the player's
 * visit. The events and the flag live in one global `Visit`, so listeners need no particular
 * arena.
 */
#include "session/triggers/boss_area.h"

#include "engine/engine.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(BossArea)

namespace {

struct Visit {
    Event<> onEnter;
    Event<> onExit;
    bool isEnter = false;
};

}  // namespace

Event<>& BossArea::OnEnter() {
    return Global<Visit>().onEnter;
}

Event<>& BossArea::OnExit() {
    return Global<Visit>().onExit;
}

bool BossArea::IsEnter() {
    return Global<Visit>().isEnter;
}

void BossArea::SetIsEnter(bool isEnter) {
    Global<Visit>().isEnter = isEnter;
}

void BossArea::Start() {
    if (!_triggerReceiver) return;
    _triggerReceiver->Init();
    _triggerReceiver->OnReceiveTriggerEnter.Add(this, &BossArea::OnPlayerEnter);
    _triggerReceiver->OnReceiveTriggerExit.Add(this, &BossArea::OnPlayerExit);
}

void BossArea::OnPlayerEnter() {
    // A second enter before the exit is dropped: enter, enter, exit raises each event once.
    if (IsEnter()) return;
    OnEnter().Raise();
    SetIsEnter(true);
}

void BossArea::OnPlayerExit() {
    if (!IsEnter()) return;
    OnExit().Raise();
    SetIsEnter(false);
}

}  // namespace Tarnwick
