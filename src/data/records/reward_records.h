#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/kinds/currency_type.h"
#include "data/statics/data.h"

namespace Tarnwick {

/// Currency that a video offer may hold at one stage of the player's progress.
class IngameRVData final : public Quillane::Data {
public:
    /// A tier: a level and a percentage of its experience.
    struct CombinedKey {
        int Level = 0;
        int ExpPercent = 0;

        std::int64_t Key() const { return std::int64_t{Level} * 100 + ExpPercent; }
        bool operator<(const CombinedKey& other) const { return Key() < other.Key(); }
    };

    using ByExpPercent = std::map<int, Quillane::Rows<IngameRVData>>;

    int group = 0;
    int level = 0;
    int exp_percent = 0;
    int currency_type = 0;
    int amount_min = 0;
    int amount_max = 0;
    float rand_weight = 0.0f;

    /// The first tier beyond this progress, or else the group's last; none for a group without rows.
    static std::optional<CombinedKey> GetNearCombineKey(int group, int level, int curExpPercent);
    /// The rows of that tier.
    static const Quillane::Rows<IngameRVData>* GetDataList(int group, int level, int curExpPercent);
    /// One of them by weight; null when all weigh nothing.
    static const IngameRVData* GetRandomData(int group, int level, int curExpPercent);
    /// The rows of exactly this level.
    static const ByExpPercent* GetDataList(int group, int level);

    ECurrencyType CurrencyType() const { return _currencyType; }
    /// Both bounds are included.
    int GetRandomAmount() const;

    void ParseJson() override;

    TABLE_COLUMNS(IngameRVData, group, level, exp_percent, currency_type, amount_min, amount_max, rand_weight)

private:
    bool Validate() const;

    ECurrencyType _currencyType = ECurrencyType::Unknown;
};

/// A timed multiplier.
class RewardBuffData final : public Quillane::Data {
public:
    int buff_type = 0;  ///< An `ERewardBuffType`.
    std::string name;
    float rate_value = 0.0f;  ///< Added to the multiplier of its kind.
    float duration_sec = 0.0f;
    bool is_permanent = false;
    bool is_sustainable = false;  ///< Survives a restart.
    bool show_effect = false;

    TABLE_COLUMNS(RewardBuffData, buff_type, name, rate_value, duration_sec, is_permanent, is_sustainable, show_effect)
};

/// A buff offered for a video.
class BuffRVData final : public Quillane::Data {
public:
    int group = 0;
    std::string name;
    int order = 0;
    int reward_value = 0;  ///< A `RewardBuffData` id.

    /// Null, with a warning, for an unknown group.
    static const Quillane::Rows<BuffRVData>* GetBuffRVDatasByGroup(int group);

    void ParseJson() override;

    TABLE_COLUMNS(BuffRVData, group, name, order, reward_value)
};

/// An older form of `BuffRVData` and `RewardBuffData`, for which no table is loaded.
class RVBuffData final : public Quillane::Data {
public:
    int buff_type = 0;
    float duration_sec = 0.0f;
    bool is_permanent = false;
    bool is_sustainable = false;
    std::string name;
    int order = 0;
    float rate_value = 0.0f;

    TABLE_COLUMNS(RVBuffData, buff_type, duration_sec, is_permanent, is_sustainable, name, order, rate_value)
};

/// The picture of one kind of reward. Its id is an `ERewardType`.
class RewardViewData final : public Quillane::Data {
public:
    std::string thumbnail_path;
    bool use_thumbnail_by_param = false;  ///< The parameter fills the "{0}" of the path.

    TABLE_COLUMNS(RewardViewData, thumbnail_path, use_thumbnail_by_param)
};

}  // namespace Tarnwick
