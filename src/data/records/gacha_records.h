#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/kinds/ally_rarity_type.h"
#include "data/kinds/gacha_reward_type.h"
#include "data/statics/data.h"
#include "engine/core/ordered_map.h"

namespace Tarnwick {

/// An egg.
class GachaEggData final : public Quillane::Data {
public:
    int gacha_info_group = 0;  ///< The group of its rewards and of its bonus offers.
    float hatch_time = 0.0f;   ///< Seconds.
    std::string sprite_path;   ///< The start of the paths of its pictures.

    TABLE_COLUMNS(GachaEggData, gacha_info_group, hatch_time, sprite_path)
};

/// One possible reward of a bundle. An egg draws once from each bundle of its group.
class GachaRewardData final : public Quillane::Data {
public:
    /// Rewards of which one is drawn.
    class Bundle {
    public:
        int BundleId() const { return _bundleId; }
        std::int64_t TotalProbValue() const { return _totalProbValue; }
        /// Null when nothing has any weight.
        const GachaRewardData* TryGetRandomRewardData() const;
        /// The chance of an ally of this rarity, in whole percent rounded down.
        int GetProbPercentByRarity(EAllyRarityType rarity) const;

    private:
        friend GachaRewardData;

        void Add(const GachaRewardData& reward);

        int _bundleId = 0;
        std::int64_t _totalProbValue = 0;
        Quillane::Rows<GachaRewardData> _rewardDatas;
        std::map<EAllyRarityType, std::int64_t> _rarityProbDict;
    };

    using BundleSet = Engine::OrderedMap<int, Bundle>;

    int group = 0;
    int bundle_group = 0;
    int prob = 0;  ///< A weight.
    int reward_type = 0;
    int reward_id = 0;  ///< An ally rarity or a currency.
    int reward_count_min = 0;
    int reward_count_max = 0;

    /// In the order of the table, which is that of the draw; null, with an error, for an unknown group.
    static const BundleSet* GetBundleSetWithGroup(int group);

    EGachaRewardType GachaRewardTypeEnum() const { return _rewardTypeEnum; }

    void ParseJson() override;

    TABLE_COLUMNS(GachaRewardData, group, bundle_group, prob, reward_type, reward_id, reward_count_min,
                  reward_count_max)

private:
    EGachaRewardType _rewardTypeEnum = EGachaRewardType::Unknown;
};

/// Ally cards that may be offered after a draw.
class GachaBonusRewardData final : public Quillane::Data {
public:
    int group = 0;
    int prob = 0;                  ///< A weight.
    std::string ally_reward_list;  ///< Ally ids, one of which is offered.
    int reward_count_min = 0;
    int reward_count_max = 0;
    int cost_gem = 0;
    int cost_rv = 0;

    /// Null, with a warning, when the group has nothing to give.
    static const Quillane::Rows<GachaBonusRewardData>* GetBonusDatasByGroup(int group);
    static const GachaBonusRewardData* GetRandomBonusDataByGroup(int group);
    /// -1, with an error, when there is no row or it lists no ally.
    static int GetRandomAllyIdInBonusDatas(const GachaBonusRewardData* data);

    void ParseJson() override;

    TABLE_COLUMNS(GachaBonusRewardData, group, prob, ally_reward_list, reward_count_min, reward_count_max, cost_gem,
                  cost_rv)

private:
    std::vector<int> _allyRewardList;
};

/// A way to shorten hatching.
class EggHatchingSkipData final : public Quillane::Data {
public:
    bool is_open_now = false;
    int shortened_sec = 0;
    bool is_cost_fixed = false;
    int currency_type = 0;
    float currency_value = 0.0f;  ///< The price, which is per minute left unless it is fixed.

    static const Quillane::Rows<EggHatchingSkipData>& Datas();

    void ParseJson() override;

    TABLE_COLUMNS(EggHatchingSkipData, is_open_now, shortened_sec, is_cost_fixed, currency_type, currency_value)
};

}  // namespace Tarnwick
