/*
 * Files video offers and buffs by group as their rows are parsed, and answers lookups from those
 * shared maps. An offer lookup first moves the player's progress to a tier that has rows, then
 * takes the rows of that tier, from which a random pick draws by weight. Offers are validated
 * before they are filed, so the lookups need no checks of their own on the columns.
 */
#include "data/records/reward_records.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/collections/weighted_random_picker.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

constexpr std::array ABLE_SET{ECurrencyType::Meat, ECurrencyType::Amber, ECurrencyType::Gem, ECurrencyType::Key_A,
                              ECurrencyType::Key_B};

// Two views of one group: `keySet` orders tiers across levels for the search, and `expSetByLv`
// holds the rows by level and then by percentage. Both are filled together, so a tier found in the
// first has rows in the second.
struct DataSetContainer {
    std::set<IngameRVData::CombinedKey> keySet;
    std::unordered_map<int, IngameRVData::ByExpPercent> expSetByLv;
};

struct RewardLookups {
    std::unordered_map<int, DataSetContainer> offersByGroup;
    Quillane::WeightedRandomPicker<const IngameRVData*> offerPicker;
    std::unordered_map<int, Rows<BuffRVData>> buffsByGroup;
};

}  // namespace

std::optional<IngameRVData::CombinedKey> IngameRVData::GetNearCombineKey(int group, int level, int curExpPercent) {
    const DataSetContainer* offers = Find(Global<RewardLookups>().offersByGroup, group);
    if (!offers) return std::nullopt;
    // With tiers (1, 50) and (2, 0) the keys are 150 and 200. Level 1 at 50% gives 150 and lands
    // on (2, 0), because an equal key does not count as beyond; from 200 on, the last tier is
    // used.
    return NextOrLast(offers->keySet, CombinedKey{level, curExpPercent});
}

const Rows<IngameRVData>* IngameRVData::GetDataList(int group, int level, int curExpPercent) {
    const auto tier = GetNearCombineKey(group, level, curExpPercent);
    return tier ? Find(GetDataList(group, tier->Level), tier->ExpPercent) : nullptr;
}

const IngameRVData::ByExpPercent* IngameRVData::GetDataList(int group, int level) {
    const DataSetContainer* offers = Find(Global<RewardLookups>().offersByGroup, group);
    return offers ? Find(offers->expSetByLv, level) : nullptr;
}

const IngameRVData* IngameRVData::GetRandomData(int group, int level, int curExpPercent) {
    const auto* rows = GetDataList(group, level, curExpPercent);
    if (!rows) return nullptr;
    auto& picker = Global<RewardLookups>().offerPicker;
    // The picker is shared by all calls, so the rows of the previous pick must go before new ones
    // are added.
    picker.Clear();
    for (const IngameRVData* row : *rows) picker.Add(row, row->rand_weight);
    return picker.RandomPick();
}

int IngameRVData::GetRandomAmount() const {
    return RandomBetween(amount_min, amount_max);
}

void IngameRVData::ParseJson() {
    // The cast keeps an undefined number as it is, so that `Validate` can report it.
    _currencyType = static_cast<ECurrencyType>(currency_type);
    // Leaving before the group is created keeps `keySet` from ever being empty, which `NextOrLast`
    // requires. A group with only rejected rows stays unknown.
    if (!Validate()) return;
    DataSetContainer& offers = Global<RewardLookups>().offersByGroup[group];
    offers.expSetByLv[level][exp_percent].push_back(this);
    offers.keySet.insert({level, exp_percent});
}

bool IngameRVData::Validate() const {
    const auto reject = [this](std::string_view fault, const auto&... values) {
        // The inner `Format` fills the placeholders of the fault, and the outer one puts the
        // result after the row's id.
        Log::Error(Format("[IngameRVData - ParseJson] ID({0})의 {1}", id, Format(fault, values...)));
        return false;
    };
    constexpr std::string_view OUT_OF_RANGE = "{0}({1})값이 범위를 벗어났습니다. 시트를 확인해주세요.";

    // An undefined number would also be absent from `ABLE_SET`, so this check comes first to give
    // it its own message.
    if (!Engine::IsDefined(_currencyType)) {
        return reject("currency_type({0})은 ECurrencyType에 정의되어있지 않습니다. 시트를 확인해주세요.",
                      currency_type);
    }
    if (std::ranges::find(ABLE_SET, _currencyType) == ABLE_SET.end()) {
        return reject(
            "_currencyType({0})은 지원하지 않는 형식의 재화 타입입니다. 시트 혹은 스크립트의 _ableSet을 확인해주세요.",
            _currencyType);
    }
    if (level < 0) return reject("level({0}) 값이 범위를 벗어났습니다. 시트를 확인해주세요.", level);
    if (exp_percent < 0 || exp_percent > 100) {
        return reject("exp_percent({0})값이 범위[0, 100]를 벗어났습니다. 시트를 확인해주세요.", exp_percent);
    }
    if (rand_weight < 0) return reject(OUT_OF_RANGE, "rand_weight", rand_weight);
    if (amount_min < 0) return reject(OUT_OF_RANGE, "amount_min", amount_min);
    if (amount_max < 0) return reject(OUT_OF_RANGE, "amount_max", amount_max);
    // Equal bounds pass and make the amount fixed.
    if (amount_max < amount_min) {
        return reject("amount_min({0})이 amount_max({1})보다 큽니다. 시트를 확인해주세요.", amount_min, amount_max);
    }
    return true;
}

const Rows<BuffRVData>* BuffRVData::GetBuffRVDatasByGroup(int group) {
    const auto* rows = Find(Global<RewardLookups>().buffsByGroup, group);
    if (!rows) Log::Warning(Format("[BuffRVData] Cannot Find Group. (group: {0})", group));
    return rows;
}

void BuffRVData::ParseJson() {
    // Rows stay in the order in which they were parsed; `order` is not applied here.
    Global<RewardLookups>().buffsByGroup[group].push_back(this);
}

}  // namespace Tarnwick
