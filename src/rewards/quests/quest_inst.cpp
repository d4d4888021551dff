/*
 * Carries one quest from waiting through activation to completion. SetState enters the flow: a
 * deactivated quest listens to its activation conditions, then activates directly or when the
 * player reaches its giver. From there Proceed feeds events to the completion condition, and
 * ReportProgress tells listeners and checks for fulfilment. Init must supply the bindings first,
 * since conditions, listeners and saved counts are all reached through them. The bindings and the
 * static events are global and shared by all quests.
 */
#include "rewards/quests/quest_inst.h"

#include "data/records/quest_records.h"
#include "data/statics/data_base.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "rewards/quests/npc.h"
#include "session/counters/event_collector.h"
#include "session/counters/event_type_extension.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr const char* CLASS_NAME = "QuestInst";

struct QuestInstState {
    QuestInst::Bindings bindings;
    Event<QuestInst&> onActivate;
    Event<QuestInst&> onComplete;
    Event<QuestInst&> onEnterOwnerNpc;
};

const QuestInst::Bindings& Bound() {
    return Global<QuestInstState>().bindings;
}

}  // namespace

void QuestInst::Init(Bindings bindings) {
    // Copied before the move below, which would leave getCount unusable.
    Condition::GetCountFromEventCollector() = bindings.getCount;
    Global<QuestInstState>().bindings = std::move(bindings);
}

Event<QuestInst&>& QuestInst::OnActivate() {
    return Global<QuestInstState>().onActivate;
}

Event<QuestInst&>& QuestInst::OnComplete() {
    return Global<QuestInstState>().onComplete;
}

Event<QuestInst&>& QuestInst::EvtOnEnterOwnerNpc() {
    return Global<QuestInstState>().onEnterOwnerNpc;
}

// The giver is looked up once, here. If it has not started yet, the pointer is null and the quest
// behaves as one without a giver.
QuestInst::QuestInst(const RenewalQuestData& data)
    : _data(data),
      _ownerNpc(NPC::TryGetNPC(data.owner_npc_id)),
      _rewardType(static_cast<ERewardType>(data.reward_type)),
      _completionCond(static_cast<EGlobalEventType>(data.completion_cond_type), data.completion_cond_param,
                      data.completion_cond_count, data.count_since_activation) {
    if (!IsDefined(_rewardType)) {
        Log::Error(Text::Format("[{0} - {1}] RewardType is not defined. (RewardType: {2})", CLASS_NAME, CLASS_NAME,
                                data.reward_type));
        _rewardType = ERewardType::None;
    }
}

int QuestInst::ID() const {
    return _data.id;
}

int QuestInst::RewardParam() const {
    return _data.reward_param;
}

int QuestInst::RewardValue() const {
    return _data.reward_value;
}

std::string QuestInst::Description() const {
    const auto* view = Quillane::DataBase::Get<QuestViewData>(_data.completion_cond_type);
    if (!view) {
        Log::Warning(Text::Format("[{0} - {1}] QuestViewData is null. (ID: {2})", CLASS_NAME, "Description", ID()));
        return {};
    }
    // The text's placeholders are filled with the required count first and the parameter's
    // description second.
    return Text::Format(view->desc, CompletionFulfillmentCount(),
                        EventTypeExtension::GetParamAsDescStr(CompletionType(), CompletionParam()));
}

// Accepts a first state or the same one again. The argument is also an output: activation can run
// within this call, so a quest passed in as Deactivated may come back as Activated or even
// Completed.
void QuestInst::SetState(EQuestState& state) {
    if (_state != EQuestState::Undefined && _state != state) {
        Log::Error(
            Text::Format("[{0} -  {1}] QuestInst already have another state. (ID: {2})", CLASS_NAME, "Init", ID()));
        return;
    }
    _state = state;
    if (state == EQuestState::Activated) Activate();
    if (state == EQuestState::Deactivated) WaitForActivation();
    state = _state;
}

void QuestInst::WaitForActivation() {
    if (const auto* conditions = Bound().getCondList(_data.activation_cond_group)) _activationConds = *conditions;
    // An empty list does not block the quest: all_of is true for no elements, so CheckActivation
    // goes straight on.
    if (_activationConds.empty()) {
        Log::Info(
            Text::Format("[{0} - {1}] ActivationConds is null or empty. (ID: {2})", CLASS_NAME, "SetState", ID()));
    }
    for (Condition* condition : _activationConds) {
        condition->SetProgression();
        // Only unfulfilled conditions need a listener. With two conditions and one already met,
        // just the other is registered.
        if (condition->IsFulfilled()) continue;
        condition->OnFulfilled.Add(this, &QuestInst::CheckActivation);
        Bound().registListener(condition->Type(), {condition, &Condition::UpdateProgression});
    }
    // Needed when every condition was met from the start, because then no OnFulfilled was
    // subscribed to trigger the check.
    CheckActivation();
}

void QuestInst::CheckActivation() {
    if (_state == EQuestState::Deactivated && std::ranges::all_of(_activationConds, &Condition::IsFulfilled)) {
        GetReadyToActivate();
    }
}

void QuestInst::GetReadyToActivate() {
    for (Condition* condition : _activationConds) {
        condition->OnFulfilled.Remove(this, &QuestInst::CheckActivation);
        Bound().unregistListener(condition->Type(), {condition, &Condition::UpdateProgression});
    }
    // With a giver the quest stays Deactivated until the player enters its trigger; without one it
    // becomes active and is counted as received at once.
    if (_ownerNpc) {
        _ownerNpc->OnQuestReady(ID());
        _ownerNpc->OnEnter.AddOnce(this, &QuestInst::Activate);
        _ownerNpc->OnEnter.AddOnce(this, &QuestInst::Receive);
    } else {
        Activate();
        Receive();
    }
}

void QuestInst::Activate() {
    if (IsCompleted()) return;
    if (_ownerNpc) {
        _ownerNpc->OnQuestActivate(ID());
        _ownerNpc->OnEnter.Remove(this, &QuestInst::Activate);
        _ownerNpc->OnEnter.Remove(this, &QuestInst::Receive);
    }
    // A condition that counts from activation resumes from the progress saved for this quest;
    // others set their progression themselves.
    if (_completionCond.CountSinceActivation()) {
        _completionCond.SetProgressionCount(Bound().getSavedProgression(ID()));
    } else {
        _completionCond.SetProgression();
    }
    // Set before the event, so that listeners already see an activated quest.
    _state = EQuestState::Activated;
    OnActivate().Raise(*this);
    // The starting count may already meet the condition, in which case the quest can be fulfilled
    // without any further event.
    ReportProgress();
}

void QuestInst::Receive() {
    EventCollector::AddEventCount(EGlobalEventType::ReceiveQuest, 1, ID());
}

void QuestInst::Proceed(const GlobalEventInfo& info) {
    if (IsCompleted()) return;
    _completionCond.UpdateProgression(info);
    ReportProgress();
}

void QuestInst::ReportProgress() {
    OnProceed.Raise(CompletionProgressionCount());
    // Checked after OnProceed, since one of its handlers may have completed the quest.
    if (IsCompleted() || !_completionCond.IsFulfilled()) return;
    if (_ownerNpc) {
        _ownerNpc->OnQuestCondFulfilled(ID());
        _ownerNpc->OnEnter.AddOnce(this, &QuestInst::OnEnterOwnerNpc);
    }
    // Without auto_complete the quest stays Activated though fulfilled, until Complete is called.
    if (_data.auto_complete) Complete();
}

void QuestInst::OnEnterOwnerNpc() {
    EvtOnEnterOwnerNpc().Raise(*this);
}

void QuestInst::Complete() {
    if (IsCompleted()) return;
    if (_ownerNpc) {
        // Frees the giver before OnComplete is raised, so a listener that starts another quest of
        // the same giver finds it unclaimed.
        _ownerNpc->OnQuestComplete(ID());
        _ownerNpc->OnEnter.Remove(this, &QuestInst::OnEnterOwnerNpc);
    }
    OnProceed.Clear();
    // Set before the event, so a listener that calls Complete again returns at the check above.
    _state = EQuestState::Completed;
    OnComplete().Raise(*this);
    Log::Info(Text::Format("[{0} - {1}] Quest is completed. (ID: {2})", CLASS_NAME, "Complete", ID()));
}

}  // namespace Tarnwick
