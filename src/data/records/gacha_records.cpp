/*
 * Groups reward, bonus and skip rows as they are parsed, and draws from them at random by weight.
 * Rewards are split by group and then by bundle, and each bundle keeps running totals so that
 * draws and percentages need no second pass. Bonus offers are totalled at the moment of the draw
 * instead. Both kinds of draw end in DrawByWeight, which gives null when the total weight is not
 * positive.
 */
#include "data/records/gacha_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "foundation/collections/collection_extensions.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

// The lists hold pointers to the rows, which must therefore stay at the same address while these
// lookups are in use.
struct GachaLookups {
    std::unordered_map<int, GachaRewardData::BundleSet> bundlesByGroup;
    std::unordered_map<int, Rows<GachaBonusRewardData>> bonusesByGroup;
    Rows<EggHatchingSkipData> skips;
};

template <class Record>
const Record* DrawByWeight(const Rows<Record>& rows, std::int64_t totalWeight) {
    if (totalWeight <= 0) return nullptr;
    // The roll runs from 1 to the total, both included, as the upper bound of Range is excluded.
    // With weights 50, 30 and 20, a roll of 65 passes the first row, drops to 15 and stops at the
    // second. Starting at 1 means that a row of weight 0 is never drawn.
    std::int64_t roll = Engine::Random::Range(std::int64_t{1}, totalWeight + 1);
    for (const Record* row : rows) {
        if (row->prob >= roll) return row;
        roll -= row->prob;
    }
    return nullptr;
}

}  // namespace

const GachaRewardData* GachaRewardData::Bundle::TryGetRandomRewardData() const {
    return DrawByWeight(_rewardDatas, _totalProbValue);
}

int GachaRewardData::Bundle::GetProbPercentByRarity(EAllyRarityType rarity) const {
    const std::int64_t* weight = Find(_rarityProbDict, rarity);
    // Multiplies before dividing, or the whole-number division would give 0 for any share below
    // the total. A weight of 1 in 3 gives 33, so the percentages of a bundle may add up to less
    // than 100.
    return weight && _totalProbValue != 0 ? static_cast<int>(*weight * 100 / _totalProbValue) : 0;
}

void GachaRewardData::Bundle::Add(const GachaRewardData& reward) {
    _bundleId = reward.bundle_group;
    _rewardDatas.push_back(&reward);
    // Counts every reward, currencies included, so a rarity's percentage is its share of the whole
    // bundle.
    _totalProbValue += reward.prob;

    // The ids of the currencies overlap with the rarities, and must not count towards them.
    if (reward._rewardTypeEnum != EGachaRewardType::AllyGrade) return;
    const auto rarity = Engine::EnumFromNumber<EAllyRarityType>(reward.reward_id);
    if (rarity && *rarity != EAllyRarityType::Unknown) _rarityProbDict[*rarity] += reward.prob;
}

const GachaRewardData::BundleSet* GachaRewardData::GetBundleSetWithGroup(int group) {
    const BundleSet* bundles = Find(Global<GachaLookups>().bundlesByGroup, group);
    if (!bundles) {
        Log::Error(Format(
            "[Quillane.GachaRewardData.GetBundleSetWithGroup] 해당 그룹의 번들을 찾을 수 없습니다. group: {0}", group));
    }
    return bundles;
}

void GachaRewardData::ParseJson() {
    // Must come before Add, which reads the converted type to decide whether the weight counts
    // towards a rarity.
    _rewardTypeEnum = Engine::EnumFromNumber<EGachaRewardType>(reward_type).value_or(EGachaRewardType::Unknown);
    Global<GachaLookups>().bundlesByGroup[group][bundle_group].Add(*this);
}

const Rows<GachaBonusRewardData>* GachaBonusRewardData::GetBonusDatasByGroup(int group) {
    const auto* rows = Find(Global<GachaLookups>().bonusesByGroup, group);
    if (!rows)
        Log::Warning(
            Format("[GachaBonusRewardData - GetBonusDataByGroup] 그룹을 찾을 수 없습니다. (group: {0})", group));
    return rows;
}

const GachaBonusRewardData* GachaBonusRewardData::GetRandomBonusDataByGroup(int group) {
    const auto* rows = GetBonusDatasByGroup(group);
    if (!rows) {
        Log::Warning(
            Format("[GachaBonusRewardData - GetRandomBonusDataByGroup] 보상 데이터가 없습니다. (group: {0})", group));
        return nullptr;
    }
    std::int64_t totalWeight = 0;
    for (const GachaBonusRewardData* row : *rows) totalWeight += row->prob;
    // Only the warning is given here; the draw below then returns null by itself.
    if (totalWeight == 0) {
        Log::Warning(
            "[GachaBonusRewardData - GetRandomBonusDataByGroup] BonusReward에 대한 가중치가 설정되어있지 않습니다. "
            "GachaBonusRewardData 스태틱 시트의 prob을 확인해주세요.");
    }
    return DrawByWeight(*rows, totalWeight);
}

int GachaBonusRewardData::GetRandomAllyIdInBonusDatas(const GachaBonusRewardData* data) {
    if (!data) {
        Log::Error("[GachaBonusRewardData - GetRandomAllyIdInBonusDatas] GachaBonusRewardData가 null입니다.");
        return -1;
    }
    const std::vector<int>& allies = data->_allyRewardList;
    if (allies.empty()) {
        Log::Error("[GachaBonusRewardData - GetRandomAllyIdInBonusDatas] ally_reward_list가 null이거나 비어 있습니다.");
        return -1;
    }
    // Each listed ally is equally likely, and one listed twice has twice the chance. The size is
    // an excluded bound, so the last index can still come up.
    return allies[Engine::Random::Range(0, static_cast<int>(allies.size()))];
}

void GachaBonusRewardData::ParseJson() {
    _allyRewardList = Quillane::CollectionExtensions::ToIntList(ally_reward_list);
    Global<GachaLookups>().bonusesByGroup[group].push_back(this);
}

const Rows<EggHatchingSkipData>& EggHatchingSkipData::Datas() {
    return Global<GachaLookups>().skips;
}

void EggHatchingSkipData::ParseJson() {
    Global<GachaLookups>().skips.push_back(this);
}

}  // namespace Tarnwick
