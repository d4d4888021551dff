#pragma once

#include <string>
#include <vector>

#include "data/kinds/global_event_type.h"
#include "data/kinds/quest_kinds.h"
#include "data/statics/data.h"

namespace Tarnwick {

class Condition;

/// A quest.
class RenewalQuestData final : public Quillane::Data {
public:
    int activation_cond_group = 0;  ///< A group of `QuestConditionData`.
    bool auto_complete = false;     ///< No visit to its giver is needed.
    int completion_cond_type = 0;   ///< An `EGlobalEventType`.
    int completion_cond_param = 0;
    int completion_cond_count = 0;
    bool count_since_activation = false;
    int owner_npc_id = 0;
    int reward_type = 0;  ///< An `ERewardType`.
    int reward_param = 0;
    int reward_value = 0;

    TABLE_COLUMNS(RenewalQuestData, activation_cond_group, auto_complete, completion_cond_type, completion_cond_param,
                  completion_cond_count, count_since_activation, owner_npc_id, reward_type, reward_param, reward_value)
};

/// A count that must be reached before a quest is offered.
class QuestConditionData final : public Quillane::Data {
public:
    int condition_type = 0;
    int param = 0;
    int count = 0;
    int group = 0;

    /// The group's live conditions, the same for every caller; null for an unknown group.
    static const std::vector<Condition*>* GetCondList(int group);

    void ParseJson() override;

    TABLE_COLUMNS(QuestConditionData, condition_type, param, count, group)
};

/// How quests of one kind are shown. Its id is an `EGlobalEventType`.
class QuestViewData final : public Quillane::Data {
public:
    std::string desc;
    std::string thumbnail_path;
    bool use_thumbnail_by_param = false;  ///< The parameter fills the "{0}" of the path.

    TABLE_COLUMNS(QuestViewData, desc, thumbnail_path, use_thumbnail_by_param)
};

/// An older form of `RenewalQuestData`, for which no table is loaded.
class QuestData final : public Quillane::Data {
public:
    bool accumulate = false;
    int condition_param = 0;
    int condition_type = 0;
    int condition_value = 0;
    std::string desc;
    int next_id = 0;
    int quest_type = 0;
    int reward_type = 0;
    int reward_value = 0;
    std::string title;

    EQuestType QuestType() const { return _questType; }
    EGlobalEventType ConditionType() const { return _conditionType; }
    EQuestRewardType RewardType() const { return _rewardType; }

    void ParseJson() override;

    TABLE_COLUMNS(QuestData, accumulate, condition_param, condition_type, condition_value, desc, next_id, quest_type,
                  reward_type, reward_value, title)

private:
    EQuestType _questType = EQuestType::Unknown;
    EGlobalEventType _conditionType = EGlobalEventType::Unknown;
    EQuestRewardType _rewardType = EQuestRewardType::Unknown;
};

/// Ties a `QuestData` to its giver. No table is loaded for it.
class QuestInfo final : public Quillane::Data {
public:
    int npc_id = 0;
    std::string quest_id;

    TABLE_COLUMNS(QuestInfo, npc_id, quest_id)
};

/// A giver's first `QuestData`. No table is loaded for it.
class QuestOwnerData final : public Quillane::Data {
public:
    int npc_id = 0;
    int quest_head_id = 0;

    TABLE_COLUMNS(QuestOwnerData, npc_id, quest_head_id)
};

}  // namespace Tarnwick
