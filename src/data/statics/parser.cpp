/*
 * Links each table name to the DataBase::Parse instantiation for its record class. The links form
 * a constant array built at compile time from one list of classes, and Parser's methods are
 * lookups in that array. Parser itself holds no state; the parsed records go to DataBase.
 */
#include "data/statics/parser.h"

#include <algorithm>
#include <array>

#include "data/records/ability_records.h"
#include "data/records/ai_records.h"
#include "data/records/ally_records.h"
#include "data/records/building_records.h"
#include "data/records/enemy_records.h"
#include "data/records/gacha_records.h"
#include "data/records/interval_ad_data.h"
#include "data/records/level_records.h"
#include "data/records/quest_records.h"
#include "data/records/remote_config.h"
#include "data/records/reward_records.h"
#include "data/records/shop_records.h"
#include "data/records/skill_records.h"
#include "data/records/subscription_records.h"
#include "data/records/talent_records.h"
#include "data/records/tier_records.h"
#include "data/records/treasure_box_records.h"
#include "data/records/world_records.h"
#include "data/statics/data_base.h"
#include "data/statics/data_base_parse.h"

namespace Quillane {

namespace {

using namespace Tarnwick;

// Gives tables of different record classes one common shape, since every Parse instantiation has
// the same signature.
struct TableEntry {
    std::string_view name;
    bool (*parse)(std::string_view jsonString, std::string_view source);
};

template <class... Records>
constexpr std::array<TableEntry, sizeof...(Records)> TablesOf() {
    // Name and function come from the same class in one expansion, so they cannot get out of step.
    // For AllyData the entry is AllyData::TABLE_NAME with &DataBase::Parse<AllyData>.
    return {{{Records::TABLE_NAME, &DataBase::Parse<Records>}...}};
}

// A new table needs its record class in this list and its header included above; otherwise its
// name counts as unknown and its text is ignored. Names must differ, because a lookup stops at the
// first match.
constexpr auto TABLES =
    TablesOf<AIStateData, AIStateGroupData, AbilityCostData, AbilityData, AbilityValueData, AllyAttackDamageData,
             AllyData, AllySlotData, AllyUpgradeData, AttackAreaData, AttackPatternData, BuffRVData, BuildingData,
             BuildingUnlockData, CreateFieldTreasureBoxData, CreateTreasureBoxData, CutsceneData, EggHatchingSkipData,
             EnemyDropItemData, EnemyUnitData, EquipmentData, GachaBonusRewardData, GachaEggData, GachaRewardData,
             GemSubscriptionData, IAPProduct, IngameButtonData, IngameRVData, IntervalAdData, LevelUpData_Exp,
             LevelUpRewardData, LevelUpStatData, NestData, NpcData, PatternBattleData, PlayerLevelData,
             QuestConditionData, QuestViewData, RemoteConfig, RenewalQuestData, RewardBuffData, RewardViewData,
             ShopCostData, ShopDynamicAmountData, ShopFirstPurchaseData, ShopPityData, ShopProduct, ShopProductCategory,
             ShopProductItem, SkillData, SkillEffectInfo, SubscriptionCurrencyData, SubscriptionRewardData, TalentData,
             TalentTypeData, TierCostData, TierData, TreasureBoxData, TreasureBoxRewardData, TreasureBoxVisualCategory,
             ZoneData>();

}  // namespace

std::vector<std::string_view> Parser::TableNames() {
    std::vector<std::string_view> names;
    // The views point to static constants, so they stay valid after the call.
    for (const TableEntry& table : TABLES) names.push_back(table.name);
    return names;
}

bool Parser::IsKnown(std::string_view key) const {
    return std::ranges::find(TABLES, key, &TableEntry::name) != TABLES.end();
}

bool Parser::ParseStatic(std::string_view key, std::string_view jsonString, std::string_view source) {
    const auto table = std::ranges::find(TABLES, key, &TableEntry::name);
    // An unknown key returns true without looking at the text, and the short circuit keeps the end
    // iterator from being dereferenced.
    return table == TABLES.end() || table->parse(jsonString, source);
}

}  // namespace Quillane
