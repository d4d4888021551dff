/*
 * Checks the data tables for consistency before any record class has interpreted them. The fixture
 * reads the list of tables and versions and keeps each table as JSON, with a header row that names
 * the kind of each column. Small helpers turn columns into sets of texts or levels, and the tests
 * compare those sets with each other, with expected ranges or with the enums. One test also runs
 * the real loader and reads its log.
 */
#include <cmath>
#include <set>

#include "data/kinds/egg_type.h"
#include "data/kinds/enemy_type.h"
#include "data/statics/helper.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

/// Selects the rows whose `column` holds `value`; with no column, every row.
struct Filter {
    std::string_view column = {};
    std::string_view value = {};
};

/// A column that names rows of another table.
struct Link {
    // The check runs one way: a value in `column` must occur in `targetColumn`, but a target row
    // that nothing names is not reported.
    std::string_view table;
    std::string_view column;
    std::string_view targetTable;
    std::string_view targetColumn;
    // Narrows the link to rows where the column has this meaning. In LevelUpRewardData, for
    // example, reward_id names a GachaEggData row when reward_type is 21 and an AllyData row when
    // it is 22.
    Filter only = {};
    std::string_view none = {};  ///< The value that stands for no row.
    // A cell may list several values, and each is checked by itself. Most lists use commas, while
    // battle patterns are joined by dashes.
    char separator = ',';
};

// Each row reads as table, column, target table, target column, then the optional filter, no-row
// value and separator. The TierData link for use_ability_ids, for instance, accepts "-1" as it
// stands, but a cell of "3,5" needs both 3 and 5 among the ability types. A target need not be a
// unique id: where it is a group, a rarity or a type, one matching row is enough. A new column
// that refers to another table is not checked until it is added here.
const Link LINKS[] = {
    {"RemoteConfig", "value", "CutsceneData", "id", {"key", "CUT_OP_ID"}},
    {"RemoteConfig", "value", "EquipmentData", "id", {"key", "EQUIP_DEF_ID"}},
    {"RemoteConfig", "value", "AllyData", "id", {"key", "TUT_ALLY_ID"}},
    {"RemoteConfig", "value", "TalentData", "id", {"key", "TUT_TALENT_ID"}},
    {"RemoteConfig", "value", "BuffRVData", "group", {"key", "BUFF_RV_GROUP"}},
    {"RemoteConfig", "value", "IngameRVData", "group", {"key", "INGAME_RV_GROUP"}},
    {"RemoteConfig", "value", "IntervalAdData", "group", {"key", "INTERVAL_AD_GROUP"}},
    {"RemoteConfig", "value", "LevelUpData_Exp", "group", {"key", "LEVEL_EXP_GROUP"}},
    {"LevelUpData_Exp", "level", "LevelUpStatData", "level"},
    {"LevelUpRewardData", "level", "CreateTreasureBoxData", "condition_param", {"reward_type", "20"}},
    {"LevelUpRewardData", "reward_id", "GachaEggData", "id", {"reward_type", "21"}},
    {"LevelUpRewardData", "reward_id", "AllyData", "id", {"reward_type", "22"}},
    {"AllyData", "attack_damage_group", "AllyAttackDamageData", "group"},
    {"AllyData", "upgrade_group", "AllyUpgradeData", "group"},
    {"AllyData", "skill_list", "SkillData", "id"},
    {"SkillData", "skill_effect_info_group", "SkillEffectInfo", "group"},
    {"AbilityData", "ability_cost_group", "AbilityCostData", "group"},
    {"AbilityData", "ability_value_group", "AbilityValueData", "group"},
    {"TierData", "equipment_id", "EquipmentData", "id"},
    {"TierData", "tier_cost_data_group", "TierCostData", "group", {}, "-1"},
    {"TierData", "use_ability_ids", "AbilityData", "ability_type", {}, "-1"},
    {"TalentData", "talent_type", "TalentTypeData", "talent_type"},
    {"EnemyUnitData", "ai_state_group", "AIStateGroupData", "group"},
    {"EnemyUnitData", "drop_item_key", "EnemyDropItemData", "group"},
    {"AIStateGroupData", "state_id", "AIStateData", "id"},
    {"PatternBattleData", "pattern", "AttackPatternData", "name", {}, {}, '-'},
    {"AttackPatternData", "area", "AttackAreaData", "id"},
    {"ZoneData", "near_zone_ids", "ZoneData", "id"},
    {"BuildingData", "unlock_cond_group", "BuildingUnlockData", "group"},
    {"BuildingUnlockData", "param", "ZoneData", "id", {"cond", "21"}},
    {"NestData", "egg_id_order_list", "GachaEggData", "id"},
    {"NpcData", "quest_head_id", "RenewalQuestData", "id"},
    {"CreateFieldTreasureBoxData", "box_list", "TreasureBoxData", "id"},
    {"CreateTreasureBoxData", "box_ids", "TreasureBoxData", "id"},
    {"CreateTreasureBoxData", "condition_param", "EnemyUnitData", "id", {"condition_type", "2"}},
    {"TreasureBoxData", "base_reward_group", "TreasureBoxRewardData", "reward_group_id"},
    {"TreasureBoxData", "ex_reward_group", "TreasureBoxRewardData", "reward_group_id", {}, "-1"},
    {"TreasureBoxData", "box_visual_category", "TreasureBoxVisualCategory", "id"},
    {"TreasureBoxRewardData", "base_reward_id", "TreasureBoxRewardData", "id", {}, "-1"},
    {"RenewalQuestData", "activation_cond_group", "QuestConditionData", "group", {}, "0"},
    {"RenewalQuestData", "owner_npc_id", "NpcData", "id", {}, "0"},
    {"RenewalQuestData", "completion_cond_type", "QuestViewData", "id"},
    {"RenewalQuestData", "reward_type", "RewardViewData", "id"},
    {"RenewalQuestData", "completion_cond_param", "BuildingData", "id", {"completion_cond_type", "5"}, "0"},
    {"RenewalQuestData", "completion_cond_param", "EnemyUnitData", "model_type", {"completion_cond_type", "10"}},
    {"RenewalQuestData", "completion_cond_param", "AbilityData", "ability_type", {"completion_cond_type", "11"}},
    {"QuestConditionData", "param", "RenewalQuestData", "id", {"condition_type", "9"}},
    {"GachaEggData", "gacha_info_group", "GachaRewardData", "group"},
    {"GachaEggData", "gacha_info_group", "GachaBonusRewardData", "group"},
    {"GachaRewardData", "reward_id", "AllyData", "rarity", {"reward_type", "1"}},
    {"GachaBonusRewardData", "ally_reward_list", "AllyData", "id"},
    {"BuffRVData", "reward_value", "RewardBuffData", "id"},
    {"ShopProduct", "category", "ShopProductCategory", "id"},
    {"ShopProduct", "cost_group_id", "ShopCostData", "group_id"},
    {"ShopProduct", "item_group_id", "ShopProductItem", "group_id"},
    {"ShopProduct", "pity_id", "ShopPityData", "id", {}, "0"},
    {"ShopCostData", "cost_value", "IAPProduct", "id", {"cost_type", "99"}},
    {"ShopProductItem", "item_id", "GachaEggData", "id", {"item_type", "2"}},
    {"ShopProductItem", "item_id", "AllyData", "id", {"item_type", "3"}},
    {"ShopProductItem", "item_id", "ShopDynamicAmountData", "group", {"item_type", "10"}},
    {"ShopPityData", "gacha_reward_id", "GachaEggData", "id"},
    {"ShopFirstPurchaseData", "first_purchase_product_id", "ShopProduct", "id"},
    {"ShopFirstPurchaseData", "non_first_purchase_product_id", "ShopProduct", "id"},
    {"SubscriptionRewardData", "value", "SubscriptionCurrencyData", "id", {"reward_type", "1"}},
    {"SubscriptionRewardData", "value", "RewardBuffData", "id", {"reward_type", "2"}},
};

/// Checks the shipped tables as plain JSON, so that a row which its record class drops is seen too.
class TablesTest : public Testing::EngineFixture {
protected:
    // The versions text decides which tables exist for these tests: it maps each table's name to
    // the version to load. Everything that loops over `tables` therefore covers a new table as
    // soon as it is listed there.
    TablesTest() {
        const Json index = Json::Parse(Resources::LoadText("text/statics/versions").value_or(""));
        for (const auto& [name, version] : index.Members()) {
            tables[name] = Json::Parse(Quillane::Helper::LoadData(name, version.AsInt()).value_or(""));
        }
    }

    // Leaves out the first item, which is the header. A table without items is returned as it is,
    // because taking a subspan from 1 would run past its end. An unlisted table name makes at()
    // throw, which fails the test. The span points into `tables`, so the map must stay unchanged
    // while it is in use.
    std::span<const Json> RowsOf(std::string_view table) const {
        const auto items = tables.at(std::string(table)).Items();
        return items.empty() ? items : items.subspan(1);
    }
    // Gathers the distinct values of a column over the rows that the filter selects. Cells are
    // compared as text, so a filter can give a number as "20" and ids can be matched with parts of
    // a list. Repeated values collapse into one, which the check for repeated ids relies on.
    std::set<std::string> Column(std::string_view table, std::string_view column, Filter only = {}) const {
        std::set<std::string> values;
        for (const Json& row : RowsOf(table)) {
            if (only.column.empty() || row[only.column].AsText() == only.value) values.insert(row[column].AsText());
        }
        return values;
    }
    /// The levels of one group's rows.
    std::set<int> Levels(std::string_view table, const Json& group) const {
        // Levels are turned into numbers so that they can be compared with a Range. Rows may come
        // in any order: levels 2, 0 and 1 give the set 0, 1, 2. A level that is not a number makes
        // std::stoi throw.
        std::set<int> levels;
        for (const std::string& level : Column(table, "level", {"group", group.AsText()}))
            levels.insert(std::stoi(level));
        return levels;
    }
    // Both ends are included, and a last below first gives an empty set. Range(0, -1) is therefore
    // what an ability with a max_level of 0 needs as its costs: none.
    static std::set<int> Range(int first, int last) {
        std::set<int> numbers;
        for (int i = first; i <= last; ++i) numbers.insert(i);
        return numbers;
    }

    // Keyed by table name, with the header still in place as the first item.
    std::map<std::string, Json> tables;
};

TEST_F(TablesTest, AllLoadWithoutAComplaint) {
    // Looking up the parser's names proves that each has a table with rows, and the equal counts
    // below then leave no room for a listed table that the parser does not know.
    for (const std::string_view name : Quillane::Parser::TableNames()) EXPECT_FALSE(RowsOf(name).empty()) << name;
    EXPECT_EQ(tables.size(), Quillane::Parser::TableNames().size());

    // Now the same data goes through the record classes. Both the result and the log are checked,
    // so a warning fails the test even when the load reports success.
    Quillane::Helper::Init(std::make_unique<Quillane::Parser>());
    EXPECT_TRUE(Quillane::Helper::LoadFromResources());
    for (const LogLine& line : LogLines()) EXPECT_NE(line.level, ELogLevel::Warning) << line.text;
}

// The decoder is lenient: a misspelt column reads as 0, and so does 10.0 in a whole-number one, while 0 reads as true.
TEST_F(TablesTest, EveryCellHasTheKindThatItsHeaderNames) {
    for (const auto& [name, table] : tables) {
        const Json& header = table.Items().front();
        // Tables of settings have no id column and are indexed by their key instead.
        const std::string_view index = header.Has("id") ? "id" : "key";
        // Column drops repeats, so a shared index shows as a smaller count: ten rows of which two
        // have id 4 give nine values.
        EXPECT_EQ(Column(name, index).size(), RowsOf(name).size()) << name << " repeats an " << index;
        for (const Json& row : RowsOf(name)) {
            for (const auto& [column, cell] : row.Members()) {
                const std::string& kind = header[column].AsText();
                // A whole number is judged by its text and not by its JSON kind, since 10 and 10.0
                // are both numbers there. A header kind other than these four fits nothing, so a
                // typing error in the header fails as well.
                const bool fits = (kind == "text" && cell.GetKind() == Json::Kind::String) ||
                                  (kind == "bool" && cell.GetKind() == Json::Kind::Bool) ||
                                  (kind == "float" && cell.GetKind() == Json::Kind::Number) ||
                                  (kind == "int" && Text::TryParse<int>(cell.AsText()));
                EXPECT_TRUE(fits) << name << "." << column << " = " << cell.AsText();
            }
        }
    }
}

TEST_F(TablesTest, EveryIdAndGroupLeadsToARow) {
    for (const Link& link : LINKS) {
        // The targets are collected once per link and then serve all of its cells.
        const auto targets = Column(link.targetTable, link.targetColumn);
        for (const std::string& cell : Column(link.table, link.column, link.only)) {
            for (const std::string_view value : Text::Split(cell, link.separator)) {
                EXPECT_TRUE(value == link.none || targets.contains(std::string(value)))
                    << link.table << "." << link.column << " = " << value;
            }
        }
    }
    // A link in the list above can filter on one column only, and this one depends on two. The id
    // is also kept in a float column, so it is rounded and written as a whole number before the
    // comparison: 12.0 looks for "12".
    for (const Json& state : RowsOf("AIStateData")) {
        if (state["state_type"].AsInt() != 7 || state["style"].AsInt() != 3) continue;
        EXPECT_THAT(Column("PatternBattleData", "id"),
                    ::testing::Contains(std::to_string(std::lround(state["style_value"].AsFloat()))));
    }
    // The meaning of a value depends on its key here: keys that end in cost_id name a product, and
    // all others must name a reward group. A setting of any other sort would fail until it gets a
    // case of its own.
    for (const Json& setting : RowsOf("GemSubscriptionData")) {
        const bool isProduct = setting["key"].AsText().ends_with("cost_id");
        EXPECT_THAT(isProduct ? Column("IAPProduct", "id") : Column("SubscriptionRewardData", "group"),
                    ::testing::Contains(setting["value"].AsText()));
    }
}

TEST_F(TablesTest, EveryResourcePathLeadsToAFile) {
    // Looks for a file with one of the sprite extensions without loading the picture.
    const auto isPicture = [](const std::string& path) {
        return Resources::Locate(path, Sprite::EXTENSIONS).has_value();
    };
    for (const auto& [name, table] : tables) {
        for (const auto& [column, kind] : table.Items().front().Members()) {
            // Columns are chosen by name, so a new one is covered if it ends in _path.
            if (!column.ends_with("_path") && column != "thumbnail") continue;
            for (const std::string& path : Column(name, column)) {
                // A path with {0} has a part still to be filled in, so it does not name one file
                // that could be looked for.
                if (path.empty() || path.find("{0}") != std::string::npos) continue;
                // This column holds the common start of five file names, and all five must exist.
                if (column == "sprite_path") {
                    for (const char* piece : {"_BottomEgg", "_TopEgg", "_Piece1", "_Piece2", "_WholeEgg"})
                        EXPECT_TRUE(isPicture(path + piece)) << path << piece;
                } else {
                    // The column does not tell which sort of resource it means, so the sorts are
                    // tried in turn. The first match ends the search, and a picture is therefore
                    // not tried as a material or a template.
                    EXPECT_TRUE(isPicture(path) || Resources::Load<Material>(path) || Resources::LoadTemplate(path))
                        << name << "." << column << " = " << path;
                }
            }
        }
    }
}

TEST_F(TablesTest, CurvesHaveNoGapsAndEveryKindHasItsRow) {
    for (const Json& ability : RowsOf("AbilityData")) {
        // Values cover every level from 0 to the top, while costs stop one short because there is
        // no step beyond the top. A max_level of 3 needs values for 0, 1, 2, 3 and costs for 0, 1,
        // 2.
        const int top = ability["max_level"].AsInt();
        EXPECT_EQ(Levels("AbilityValueData", ability["ability_value_group"]), Range(0, top))
            << ability["title"].AsText();
        EXPECT_EQ(Levels("AbilityCostData", ability["ability_cost_group"]), Range(0, top - 1))
            << ability["title"].AsText();
    }
    for (const Json& ally : RowsOf("AllyData")) {
        SCOPED_TRACE(ally["name"].AsText());
        const std::set<int> upgrades = Levels("AllyUpgradeData", ally["upgrade_group"]);
        // The number of distinct levels sets the expected range, so a gap shows up without a
        // stated maximum. Levels 1, 2 and 4 count as three and fail against 1, 2, 3.
        const int count = static_cast<int>(upgrades.size());
        EXPECT_EQ(upgrades, Range(1, count));
        // Damage has one level more than there are upgrades, as an ally has damage before its
        // first upgrade. Four upgrades need damage for levels 1 to 5.
        EXPECT_EQ(Levels("AllyAttackDamageData", ally["attack_damage_group"]), Range(1, count + 1));
        // The two lists belong together entry by entry, so they must be equally long.
        EXPECT_EQ(Text::Split(ally["skill_list"].AsText(), ',').size(),
                  Text::Split(ally["cooltime_list"].AsText(), ',').size());
    }
    // Takes the enum's type from its first argument and expects a row for each member but that
    // one. Members are matched by their number, not by name, so renumbering an enum breaks its tie
    // to the table.
    const auto expectRows = [this]<class Enum>(Enum unknown, std::string_view table, std::string_view column) {
        const auto present = Column(table, column);
        for (const auto& [name, value] : EnumMembers<Enum>()) {
            EXPECT_TRUE(value == unknown || present.contains(std::to_string(static_cast<int>(value)))) << name;
        }
    };
    expectRows(Tarnwick::EEnemyType::Unknown, "EnemyUnitData", "model_type");
    expectRows(Tarnwick::EEggType::Unknown, "GachaEggData", "id");
}

}  // namespace
