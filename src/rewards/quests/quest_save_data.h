#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "rewards/quests/quest_state.h"

namespace Tarnwick {

/// What is saved of the quests. The four lists are the file; the operations work on sets made from them.
class QuestSaveData : public Engine::Object {
public:
    std::vector<int> ActiveQuestID;
    std::vector<int> ActiveQuestProgression;  ///< Aligned with `ActiveQuestID`.
    std::vector<int> CompletedQuestID;
    std::vector<int> ReceivedStoneIdx;  ///< From 0.

    /// Fills the lists; whatever cannot be read stays empty.
    void FromJson(std::string_view text);
    std::string ToJson() const;

    /// Builds the working sets from the lists. Lost stones come back from the completed quests.
    void Init();
    /// Refills the lists from the working sets.
    void OnSave();

    EQuestState GetQuestState(int id) const;
    /// 0 unless the quest is active.
    int GetQuestProgressionCount(int id) const;
    const std::set<int>& GetReceivedStoneIdxSet() const { return _receivedStones; }

    void OnActiveQuest(int id, int progress);
    void OnProceedQuest(int id, int progress);
    void OnCompletedQuest(int id);
    void OnReceivedStone(int index);

private:
    void RebuildStones();

    Engine::OrderedMap<int, int> _activeQuests;
    std::set<int> _completedQuests;
    std::set<int> _receivedStones;
};

}  // namespace Tarnwick
