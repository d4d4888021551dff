#pragma once

#include <string>

#include "data/statics/data.h"
#include "engine/scene/asset.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Tarnwick {

/// The look of the player's dinosaur from one level up to the next row's.
class PlayerLevelData final : public Quillane::Data {
public:
    int cam_traker_radius = 0;
    float effect_scale = 0.0f;
    int level = 0;  ///< The first level of the band.
    std::string material_path;
    float model_scale = 0.0f;
    float stat_range = 0.0f;

    /// The band that holds this level; null below the first.
    static const PlayerLevelData* GetNearData(int level);

    /// Loaded on first use; none, with an error, when the path leads nowhere.
    Engine::Asset<Engine::Material> ModelMaterial() const;
    /// -1, 0 or 1, by level.
    int CompareTo(const PlayerLevelData& other) const { return (level > other.level) - (level < other.level); }

    void ParseJson() override;

    TABLE_COLUMNS(PlayerLevelData, cam_traker_radius, effect_scale, level, material_path, model_scale, stat_range)

private:
    mutable Engine::Asset<Engine::Material> _modelMaterial;
};

/// The experience needed to pass a level.
class LevelUpData_Exp final : public Quillane::Data {
public:
    int group = 0;  ///< The curve, chosen by LEVEL_EXP_GROUP.
    int level = 0;
    int require_exp = 0;

    /// -1, 0 or 1, by level.
    int CompareTo(const LevelUpData_Exp& other) const { return (level > other.level) - (level < other.level); }

    TABLE_COLUMNS(LevelUpData_Exp, group, level, require_exp)
};

/// One reward for reaching a level.
class LevelUpRewardData final : public Quillane::Data {
public:
    int amount = 0;
    int level = 0;
    int reward_id = 0;  ///< What is granted, within the kind.
    int reward_type = 0;

    /// Null, with a warning, for a level without rewards.
    static const Quillane::Rows<LevelUpRewardData>* GetRewards(int level);

    void ParseJson() override;

    TABLE_COLUMNS(LevelUpRewardData, amount, level, reward_id, reward_type)
};

/// What a level adds to the dinosaur's base stats, in total.
class LevelUpStatData final : public Quillane::Data {
public:
    float capacity = 0.0f;
    float hp = 0.0f;
    int level = 0;
    float power = 0.0f;
    float range = 0.0f;
    float speed = 0.0f;

    /// Null, with a warning, for a level without a row.
    static const LevelUpStatData* GetStat(int level);

    void ParseJson() override;

    TABLE_COLUMNS(LevelUpStatData, capacity, hp, level, power, range, speed)
};

}  // namespace Tarnwick
