#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/counters/condition.h"
#include "data/kinds/reward_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "rewards/quests/quest_state.h"

namespace Tarnwick {

class NPC;
class RenewalQuestData;

/// What a quest asks of the player.
class QuestCompletionCondition : public Condition {
public:
    QuestCompletionCondition(EGlobalEventType type, int param, int fulfillmentCount, bool countSinceActivation)
        : Condition(type, param, fulfillmentCount), _countSinceActivation(countSinceActivation) {}

    /// If not, what the player did before the quest began counts too.
    bool CountSinceActivation() const { return _countSinceActivation; }

private:
    bool _countSinceActivation;
};

/// One quest: it waits for its activation conditions, is handed out, counts towards its goal and is handed in.
class QuestInst : public Engine::Object {
public:
    using Listener = Engine::Handler<const GlobalEventInfo&>;

    /// How quests reach the event counters, the tables and the save.
    struct Bindings {
        std::function<void(EGlobalEventType, const Listener&)> registListener;
        std::function<void(EGlobalEventType, const Listener&)> unregistListener;
        std::function<const std::vector<Condition*>*(int group)> getCondList;
        std::function<int(int id)> getSavedProgression;
        Condition::CountSource getCount;
    };

    /// Raised with the progress after every event of the completion kind, whatever its parameter.
    Engine::Event<int> OnProceed;

    static void Init(Bindings bindings);
    static Engine::Event<QuestInst&>& OnActivate();
    static Engine::Event<QuestInst&>& OnComplete();
    /// The player has come to the giver of a fulfilled quest.
    static Engine::Event<QuestInst&>& EvtOnEnterOwnerNpc();

    /// A giver that is not registered by now is never looked for again.
    explicit QuestInst(const RenewalQuestData& data);

    int ID() const;
    bool HasOwnerNpc() const { return OwnerNpc() != nullptr; }
    NPC* OwnerNpc() const { return _ownerNpc; }
    EQuestState State() const { return _state; }
    bool IsCompleted() const { return _state == EQuestState::Completed; }

    EGlobalEventType CompletionType() const { return _completionCond.Type(); }
    int CompletionParam() const { return _completionCond.Param(); }
    int CompletionFulfillmentCount() const { return _completionCond.FulfillmentCount(); }
    int CompletionProgressionCount() const { return _completionCond.ProgressionCount(); }
    /// The goal in words.
    std::string Description() const;

    /// `None` when the row names no known kind.
    ERewardType RewardType() const { return _rewardType; }
    int RewardParam() const;
    int RewardValue() const;

    /// Starts the quest in its saved state; `state` receives the one that it then has.
    void SetState(EQuestState& state);
    void Activate();
    /// Counts the quest as received.
    void Receive();
    void Proceed(const GlobalEventInfo& info);
    /// Nothing if it is completed already.
    void Complete();

private:
    void WaitForActivation();
    void CheckActivation();
    void GetReadyToActivate();
    void ReportProgress();
    void OnEnterOwnerNpc();

    const RenewalQuestData& _data;
    Engine::Ref<NPC> _ownerNpc;
    EQuestState _state = EQuestState::Undefined;
    ERewardType _rewardType;
    std::vector<Condition*> _activationConds;
    QuestCompletionCondition _completionCond;
};

}  // namespace Tarnwick
