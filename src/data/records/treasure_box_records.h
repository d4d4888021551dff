#pragma once

#include <map>
#include <string>

#include "data/kinds/condition_type.h"
#include "data/statics/data.h"

namespace Tarnwick {

/// A rule by which boxes appear in the field during one stretch of the game.
class CreateFieldTreasureBoxData final : public Quillane::Data {
public:
    int alive_time = 0;  ///< Seconds, or -1 for ever.
    std::string box_list;
    std::string box_probs;
    int cool_time = 0;
    int exp_max = 0;  ///< Percent of the level.
    int exp_min = 0;
    int level_max = 0;
    int level_min = 0;
    std::string point_list;
    std::string point_probs;
    int regen_prob = 0;

    static const CreateFieldTreasureBoxData* TryGetFieldBox(int id);
    static const std::map<int, const CreateFieldTreasureBoxData*>& SortedDataById();

    void ParseJson() override;

    TABLE_COLUMNS(CreateFieldTreasureBoxData, alive_time, box_list, box_probs, cool_time, exp_max, exp_min, level_max,
                  level_min, point_list, point_probs, regen_prob)
};

/// A rule by which an event leaves a box.
class CreateTreasureBoxData final : public Quillane::Data {
public:
    int alive_time = 0;  ///< Seconds, or -1 for ever.
    std::string box_ids;
    std::string box_probs;
    int condition_param = 0;
    int condition_type = 0;
    int cool_time = 0;
    int regen_prob = 0;

    /// Null when there is no such rule, which is an error only if the condition has no rule at all.
    static const CreateTreasureBoxData* TryGetBoxRegenData(EConditionType condition, int param);

    void ParseJson() override;

    TABLE_COLUMNS(CreateTreasureBoxData, alive_time, box_ids, box_probs, condition_param, condition_type, cool_time,
                  regen_prob)
};

/// What a box holds and how it looks.
class TreasureBoxData final : public Quillane::Data {
public:
    int base_reward_group = 0;
    int box_visual_category = 0;
    int ex_reward_group = 0;  ///< -1 for none.

    /// Null, with an error, for an unknown id.
    static const TreasureBoxData* TryGetBoxData(int boxId);

    void ParseJson() override;

    TABLE_COLUMNS(TreasureBoxData, base_reward_group, box_visual_category, ex_reward_group)
};

/// One reward in a box.
class TreasureBoxRewardData final : public Quillane::Data {
public:
    int base_reward_id = 0;  ///< The reward that this one improves, or -1.
    std::string card_bg_path;
    int item_id = 0;
    int reward_group_id = 0;
    int reward_type = 0;
    int reward_value = 0;
    std::string thumbnail_path;

    /// Null, with an error, for an unknown group.
    static const Quillane::Rows<TreasureBoxRewardData>* TryGetRewardList(int groupId);
    static const TreasureBoxRewardData* GetRewardData(int id);

    void ParseJson() override;

    TABLE_COLUMNS(TreasureBoxRewardData, base_reward_id, card_bg_path, item_id, reward_group_id, reward_type,
                  reward_value, thumbnail_path)
};

/// The template and pictures of a kind of box.
class TreasureBoxVisualCategory final : public Quillane::Data {
public:
    std::string indicator_path;
    std::string prefabs_path;
    std::string thumbnail_path;

    /// Null, with an error, for an unknown id.
    static const TreasureBoxVisualCategory* TryGetVisualPath(int groupId);

    void ParseJson() override;

    TABLE_COLUMNS(TreasureBoxVisualCategory, indicator_path, prefabs_path, thumbnail_path)
};

}  // namespace Tarnwick
