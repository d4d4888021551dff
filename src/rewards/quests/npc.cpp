/*
 * Keeps quest givers in a global registry by id and lets each serve one quest at a time. Quest
 * events claim the giver, which makes it visible and selects its mark; completing that quest frees
 * and hides it. The trigger is on only while a mark is shown, and it turns the player's coming and
 * going into OnEnter and DisposableEvtOnExit.
 */
#include "rewards/quests/npc.h"

#include <unordered_map>

#include "characters/player/playable_character.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "session/counters/event_collector.h"
#include "session/triggers/trigger_receiver.h"

namespace Tarnwick {

using namespace Engine;

namespace {

struct NpcRegistry {
    std::unordered_map<int, Ref<NPC>> byId;
};

}  // namespace

ENGINE_REGISTER(NPC)

NPC* NPC::TryGetNPC(int id) {
    const auto& npcs = Global<NpcRegistry>().byId;
    const auto found = npcs.find(id);
    return found != npcs.end() ? found->second.Get() : nullptr;
}

void NPC::Start() {
    // The first giver keeps the id; a second one is neither registered nor wired to its trigger.
    if (TryGetNPC(_id)) {
        Log::Error(Text::Format("[{0} - {1}] Already exist NPC. (ID: {2})", "NPC", "Init", _id));
        return;
    }
    Global<NpcRegistry>().byId[_id] = this;

    _trigger->GetTransform().SetLocalScale(Math::ONE * TriggerCircleSize);
    _trigger->Init();
    _trigger->OnReceiveTriggerEnter.Add(this, &NPC::OnTriggerEntered);
    _trigger->OnReceiveTriggerExit.Add(this, &NPC::OnTriggerLeft);
    ShowMark(EMark::None);
    GetObject().SetActive(false);
}

void NPC::OnQuestReady(int questId) {
    // A ready quest needs a free giver, whereas the other events also accept the quest that
    // already holds it.
    if (_currQuestId == NO_QUEST && TryClaim(questId)) ShowMark(EMark::Exclamation);
}

void NPC::OnQuestActivate(int questId) {
    // The giver stays visible without a mark, and so without a trigger, until the quest's
    // condition is fulfilled.
    if (TryClaim(questId)) ShowMark(EMark::None);
}

void NPC::OnQuestCondFulfilled(int questId) {
    if (TryClaim(questId)) ShowMark(EMark::Question);
}

void NPC::OnQuestComplete(int questId) {
    // Completion of a quest that does not hold the giver must not release it.
    if (_currQuestId != questId) return;
    _currQuestId = NO_QUEST;
    ShowMark(EMark::None);
    GetObject().SetActive(false);
}

void NPC::Onboarding_SetActive(bool isActive) {
    _exclamationMark->SetActive(isActive);
    _trigger->GetObject().SetActive(isActive);
}

bool NPC::TryClaim(int questId) {
    if (_currQuestId != NO_QUEST && _currQuestId != questId) return false;
    _currQuestId = questId;
    GetObject().SetActive(true);
    return true;
}

void NPC::ShowMark(EMark mark) {
    _exclamationMark->SetActive(mark == EMark::Exclamation);
    _questionMark->SetActive(mark == EMark::Question);
    _trigger->GetObject().SetActive(mark != EMark::None);
}

void NPC::OnTriggerEntered(Collider* other) {
    // Colliders that do not belong to a playable character are ignored.
    if (!dynamic_cast<PlayableCharacter*>(CharacterBase::Identify(other))) return;
    EventCollector::AddEventCount(EGlobalEventType::FindNPC, 1, _id);
    OnEnter.Raise();
}

void NPC::OnTriggerLeft(Collider* other) {
    if (!dynamic_cast<PlayableCharacter*>(CharacterBase::Identify(other))) return;
    // The event is emptied before its handlers run, so one that subscribes again is kept for the
    // next exit.
    std::exchange(DisposableEvtOnExit, {}).Raise();
}

}  // namespace Tarnwick
