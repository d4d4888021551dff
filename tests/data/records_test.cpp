/*
 * Loads small tables into the record types and checks what their lookups return and which log
 * lines they cause. Rows pass through the fixture's Load, which builds a JSON table with a header
 * and hands it to DataBase::Parse. Many record types keep lookups of their own beside the
 * DataBase, so a faulty or repeated row can be missing from one and present in the other. Tables
 * must be loaded before they are queried, and expected errors are registered before the call that
 * logs them.
 */
#include <functional>
#include <set>

#include "data/counters/condition.h"
#include "data/counters/shop_product_pity_inst.h"
#include "data/records/ability_records.h"
#include "data/records/ai_records.h"
#include "data/records/ally_records.h"
#include "data/records/building_records.h"
#include "data/records/enemy_records.h"
#include "data/records/gacha_records.h"
#include "data/records/interval_ad_data.h"
#include "data/records/level_records.h"
#include "data/records/quest_records.h"
#include "data/records/reward_records.h"
#include "data/records/shop_records.h"
#include "data/records/skill_records.h"
#include "data/records/subscription_records.h"
#include "data/records/talent_records.h"
#include "data/records/treasure_box_records.h"
#include "data/records/world_records.h"
#include "data/statics/data_base_parse.h"
#include "engine/core/preferences.h"
#include "engine/particles/particle_system.h"
#include "support/engine_fixture.h"

namespace {

using namespace Quillane;
using namespace Tarnwick;
using ::testing::ElementsAre;

class RecordsTest : public Testing::EngineFixture {
protected:
    // Dot and Body are the thumbnail and model that sound rows point at, so a path of None is the
    // fault under test and not a missing asset.
    RecordsTest() {
        WriteAsset("Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        WriteAsset("Body.yaml", "name: Body");
    }

    /// Loads rows that hold `cells` in the order of `columns`. Without an id column they are numbered from 1.
    template <class T>
    static void Load(std::string_view columns, std::initializer_list<std::vector<Engine::Json>> rows) {
        const auto names = Engine::Text::Split(columns, ' ');
        // The header carries an id, which gives the table its id lookup.
        auto table = Engine::Json::Array().Add(Engine::Json::Object().Set("id", 0));
        for (const auto& cells : rows) {
            // The table's size already counts the header, so the first row gets id 1. An id
            // column, if named, then overwrites this number.
            auto row = Engine::Json::Object().Set("id", table.Size());
            // A row with fewer cells than columns throws here through at(), while surplus cells
            // are ignored.
            for (std::size_t i = 0; i < names.size(); ++i) row.Set(names[i], cells.at(i));
            table.Add(row);
        }
        DataBase::Parse<T>(table.ToString());
    }

    template <class T>
    static std::vector<int> Ids(const Rows<T>* rows) {
        std::vector<int> ids;
        // Null rows yield an empty list, so a missing group fails the comparison instead of
        // crashing. The conditional makes a temporary copy that lives as long as the loop.
        for (const T* row : rows ? *rows : Rows<T>()) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(RecordsTest, AnUnloadedTableAndAMissingRowAreToldApart) {
    // The same five lookups run twice, first with no table loaded and then with tables that lack
    // the requested keys. They fail both times, but with different messages.
    const auto askAll = [] {
        EXPECT_FALSE(LevelUpStatData::GetStat(9));
        EXPECT_FALSE(AIStateData::TryGetData(9));
        EXPECT_FALSE(AttackPatternData::Get("Kick"));
        EXPECT_FALSE(ShopPityData::GetPityData(9));
        EXPECT_FALSE(CreateTreasureBoxData::TryGetBoxRegenData(EConditionType::BossKill, 9));
    };
    const auto unloaded = {"ParseJson이 호출되지 않았습니다.", "_dict에 null입니다.", "dictByName is null.",
                           "_pityInstSet이 null입니다.", "Key가 없습니다."};
    for (const char* line : unloaded) ExpectError(line);
    askAll();

    Load<LevelUpStatData>("level", {{1}});
    Load<AIStateData>("state_type", {{1}});
    Load<AttackPatternData>("name", {{"Bite"}});
    Load<ShopPityData>("required_count", {{1}});
    Load<CreateTreasureBoxData>("condition_type", {{2}});
    for (const char* line :
         {"_dict에 9의 데이터가 없습니다.", "does not contain Kick.", "id : 9의 천장 데이터는 존재하지 않습니다."})
        ExpectError(line);
    askAll();
    // The count covers both passes, so 1 shows that the second pass did not report a loaded table
    // as unloaded.
    for (const char* line : unloaded) EXPECT_EQ(CountLogLines(line), 1) << line;
}

TEST_F(RecordsTest, ALevelFallsInTheBandAtOrBelowIt) {
    ExpectError("id 4에 해당하는 데이터가 존재합니다. PlayerLevelData");
    // The rows are deliberately out of order. Level 7 falls to the band starting at 5, level 10
    // matches its own band exactly, and level 0 lies below the lowest band and finds nothing. Of
    // the two rows for level 5, the first, id 3, is kept.
    Load<PlayerLevelData>("level", {{10}, {1}, {5}, {5}});
    EXPECT_EQ(PlayerLevelData::GetNearData(0), nullptr);
    EXPECT_EQ(PlayerLevelData::GetNearData(7)->id, 3);
    EXPECT_EQ(PlayerLevelData::GetNearData(10)->id, 1);
}

TEST_F(RecordsTest, AFaultyAllyStaysOutOfItsLookupsButInTheDataBase) {
    for (const char* line :
         {"id(2)의 model_path(None)",
          "[AllyData - ParseJson] rarity(0)값이 유효하지 않습니다. EAllyRarityType 정의부를 확인해주세요.",
          "thumbnail_path(None)", "attack_particle_type(9)"})
        ExpectError(line);
    // Rows 2 to 5 have one fault apiece: model, rarity 0, thumbnail and particle type. Row 6 has
    // rarity -1, which keeps it in the full list but out of the Uncommon one. The empty part in
    // "1.5,,2" is skipped and not read as 0.
    Load<AllyData>("model_path rarity thumbnail_path attack_particle_type cooltime_list",
                   {{"Body", 2, "Dot", 1, "1.5,,2"},
                    {"None", 2, "Dot", 1, ""},
                    {"Body", 0, "Dot", 1, ""},
                    {"Body", 2, "None", 1, ""},
                    {"Body", 2, "Dot", 9, ""},
                    {"Body", -1, "Dot", 1, ""}});
    EXPECT_THAT(Ids(AllyData::GetDataList()), ElementsAre(1, 6));
    EXPECT_THAT(Ids(AllyData::TryGetDataListByRarity(EAllyRarityType::Uncommon)), ElementsAre(1));
    EXPECT_THAT(AllyData::TryGetData(1)->CoolTimeList(), ElementsAre(1.5f, 2.0f));
    // The DataBase counts the faulty rows too, since they are left out of AllyData's own lookups
    // only.
    EXPECT_EQ(DataBase::GetCount<AllyData>(), 6);

    ExpectError(
        "[AllySlotData - ParseJson] currencyType(7)값이 유효하지 않습니다. ECurrencyType 정의부를 확인해주세요.");
    Load<AllySlotData>("order price_type", {{1, 7}, {2, 1}});
    EXPECT_EQ(AllySlotData::TryGetDataByOrder(1), nullptr);
    EXPECT_EQ(AllySlotData::TryGetDataByOrder(2)->id, 2);
}

TEST_F(RecordsTest, AFaultyRowIsReportedAndTheSoundOnesAfterItStillLoad) {
    for (const char* line : {"150에 해당하는 Skill Type", "_stateEnumType이 Unknown", "ID(1) | button_type(0)",
                             "ID(2) | icon_path(None)", "reward_type : 7", "group : 0", "Category입니다. 5"})
        ExpectError(line);
    // A skill's id is also its type: 101 is Scratch, while 150 has no type and gets no record.
    Load<SkillData>("id", {{150}, {101}});
    EXPECT_EQ(SkillData::GetData(150), nullptr);
    EXPECT_EQ(SkillData::GetData(101)->SkillType(), ESkillType::Scratch);

    // Both rows use id 1. The first has an unknown state and never takes the key, so the second
    // can claim it without being a duplicate.
    Load<AIStateData>("id state_type", {{1, 0}, {1, 8}});
    EXPECT_EQ(AIStateData::TryGetData(1)->StateType(), EEnemyAIStateType::Flee);

    WriteAsset("Badge.yaml", "{name: Badge, rect: fill}");
    Load<IngameButtonData>("button_type icon_path", {{0, "Badge"}, {10, "None"}, {10, "Badge"}});
    EXPECT_THAT(Ids(IngameButtonData::GetDatas()), ElementsAre(3));

    Load<SubscriptionRewardData>("group reward_type", {{1, 7}, {0, 1}, {1, 1}});
    EXPECT_THAT(Ids(SubscriptionRewardData::GetDatas(1)), ElementsAre(3));

    // Category 0 is a valid value here, NonCategory, unlike the zeros rejected in the tables
    // above.
    Load<ShopFirstPurchaseData>("first_purchase_category", {{5}, {0}});
    EXPECT_THAT(Ids(ShopFirstPurchaseData::GetDatas(EShopFirstPurchaseCategory::NonCategory)), ElementsAre(2));
}

TEST_F(RecordsTest, AVideoOfferWithANumberOutOfRangeIsNeverDrawn) {
    for (const char* line : {"currency_type(7)", "level(-1)", "exp_percent(101)", "rand_weight(-1)", "amount_min(-1)",
                             "amount_min(5)이 amount_max(4)"})
        ExpectError(line);
    // A sound row would be {1, 1, 0, 1, 0, 0}. The first five rows put one column out of range,
    // and the last has a minimum of 5 above a maximum of 4. The draw must find nothing, so a
    // single row let through would show.
    Load<IngameRVData>("currency_type level exp_percent rand_weight amount_min amount_max", {{7, 1, 0, 1, 0, 0},
                                                                                             {1, -1, 0, 1, 0, 0},
                                                                                             {1, 1, 101, 1, 0, 0},
                                                                                             {1, 1, 0, -1, 0, 0},
                                                                                             {1, 1, 0, 1, -1, 0},
                                                                                             {1, 1, 0, 1, 5, 4}});
    EXPECT_EQ(IngameRVData::GetRandomData(0, 1, 0), nullptr);
}

TEST_F(RecordsTest, ARepeatedKeyIsReportedAndTheFirstRowStays) {
    for (const char* line :
         {"[AllySlotData - ParseJson] ID(4)의 order(1)", "[AllyUpgradeData - ParseJson] ID(2)의 level(1)",
          "currency_type(2)이 동일한", "id(7)가 중복인"})
        ExpectError(line);
    // Rows 2 and 4 share order 1, and row 2 stays. Sorted by order, the slots are therefore rows
    // 2, 3 and 1.
    Load<AllySlotData>("order price_type", {{3, 1}, {1, 1}, {2, 1}, {1, 1}});
    const auto slots = AllySlotData::GetDataListByOrder();
    EXPECT_THAT(Ids(&slots), ElementsAre(2, 3, 1));

    Load<AllyUpgradeData>("group level price_type", {{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(AllyUpgradeData::TryGetData(1, 1)->id, 1);
    EXPECT_EQ(AllyUpgradeData::TryGetData(2, 1), nullptr);

    // Row 3 repeats currency 2, so two entries remain. The first entry is the row with currency 2
    // and not the one with currency 1, so the entries do not run by ascending currency.
    Load<AbilityCostData>("group level currency_type", {{1, 0, 2}, {1, 0, 1}, {1, 0, 2}});
    ASSERT_EQ(AbilityCostData::GetDataDict(1, 0)->size(), 2U);
    EXPECT_EQ(AbilityCostData::GetDataDict(1, 0)->begin()->second->id, 1);

    // Both rows with id 7 remain in the group's list, but the lookup by id returns the first, with
    // duration 2. This is the reverse of DataBase::Get, where the last duplicate wins.
    Load<SkillEffectInfo>("id group duration", {{7, 1, 2}, {7, 1, 3}});
    EXPECT_EQ(SkillEffectInfo::GetDataList(1)->size(), 2U);
    EXPECT_EQ(SkillEffectInfo::GetData(7)->duration, 2);
}

TEST_F(RecordsTest, AbilitiesKeepTheTablesOrderAndSurviveABadUnit) {
    ExpectError("[Quillane.AbilityData.ParseJson] ID(1), (0)은 EStatUnit");
    ExpectError("ability_type(101)이 중복된");
    // Rows 2 to 4 share a category, and row 4 repeats a type already listed, so two types remain.
    // They come in table order, 101 before 100. The lookup by type spans categories and returns
    // row 1, whose bad unit is reported but does not remove it.
    Load<AbilityData>("ability_category ability_type value_unit_type thumbnail_path",
                      {{2, 101, 0, "Dot"}, {1, 101, 10, "Dot"}, {1, 100, 10, "Dot"}, {1, 101, 10, "Dot"}});
    EXPECT_THAT(*AbilityData::GetTypeList(EAbilityCategory::Normal),
                ElementsAre(EAbilityType::Capacity, EAbilityType::Power));
    EXPECT_EQ(AbilityData::GetData(EAbilityType::Capacity)->id, 1);
}

TEST_F(RecordsTest, TalentsDescribeTheirValueWithItsUnit) {
    ExpectError("[Quillane.TalentData.ParseJson] ID(1) | grade(0)는 유효하지 않은 값입니다.");
    ExpectError("[Quillane.TalentData.ParseJson] ID(2) | talent_unit_type(3)는 유효하지 않은 값입니다.");
    // Both rows are reported, one for its grade and one for its unit, yet both stay in the list.
    Load<TalentData>("grade talent_type talent_unit_type cost_type", {{0, 10, 10, 10}, {10, 10, 3, 10}});
    EXPECT_EQ(TalentData::GetList().size(), 2U);

    ExpectError("[Quillane.TalentTypeData.ConvertToString] unitType(Unknown)");
    Load<TalentTypeData>("talent_type description", {{10, "Attack +{0}"}});
    const TalentTypeData* attack = TalentTypeData::Get(ETalent::Attack);
    EXPECT_EQ(attack->GenerateDescription(ETalentUnit::Percent, 12.5f), "Attack +12.5%");
    // An unknown unit logs an error but still fills in the bare number, so the text remains
    // usable.
    EXPECT_EQ(attack->GenerateDescription(ETalentUnit::Unknown, 3), "Attack +3");
}

TEST_F(RecordsTest, EnemyBoundsAreFlooredIncludedAndSafeWhenReversed) {
    ExpectError("ID(2)의 min_damage가 max_damage보다 값이 큽니다.");
    // In row 1 the minimum 1.9 becomes 1, and 1e30 is far beyond an int, so its conversion must
    // not end up below the minimum. Row 2 has both ranges reversed.
    Load<EnemyUnitData>("model_type min_damage max_damage min_drop_resource_count max_drop_resource_count",
                        {{100, 1.9, 1e30, 2, 4}, {101, 5, 3, 4, 2}});
    const EnemyUnitData* sound = EnemyUnitData::GetDataByEnemyType(EEnemyType::Armadilo);
    EXPECT_EQ(sound->MinDmg(), 1);
    EXPECT_GT(sound->MaxDmg(), 1);
    std::set<int> counts;
    // The range 2 to 4 includes both ends. With even odds, a given count would be absent from a
    // hundred draws with a chance of (2/3)^100, so the check is practically certain to see all
    // three.
    for (int i = 0; i < 100; ++i) counts.insert(sound->GetDropResourceCount());
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));

    // Reversed damage reads as -1, while a reversed drop range of 4 to 2 gives its stated minimum,
    // 4.
    EXPECT_EQ(EnemyUnitData::GetData(2)->MinDmg(), -1);
    EXPECT_EQ(EnemyUnitData::GetData(2)->GetDropResourceCount(), 4);
}

TEST_F(RecordsTest, AnEnemyLookupSaysWhichKeyFoundNothing) {
    Load<EnemyUnitData>("model_type", {{100}});
    // A lookup by enemy type first finds the model type and then searches by that, so Lizard
    // reports model 101 under the other method's name. The value 4242 matches no enemy type and
    // fails one step earlier, with its own message.
    const struct {
        std::function<const EnemyUnitData*()> lookup;
        const char* error;
    } misses[] = {
        {[] { return EnemyUnitData::GetData(7); },
         "EnemyUnitData - GetData id에 맞는 데이터가 존재하지 않습니다. id : 7"},
        {[] { return EnemyUnitData::GetDataByModelType(555); },
         "EnemyUnitData - GetDataByModelType modelType에 맞는 데이터가 존재하지 않습니다. modelType : 555"},
        {[] { return EnemyUnitData::GetDataByEnemyType(EEnemyType::Lizard); },
         "EnemyUnitData - GetDataByModelType modelType에 맞는 데이터가 존재하지 않습니다. modelType : 101"},
        {[] { return EnemyUnitData::GetDataByEnemyType(static_cast<EEnemyType>(4242)); },
         "EnemyUnitData - GetDataByEnemyType type에 맞는 데이터가 존재하지 않습니다. type : 4242"},
    };
    for (const auto& [lookup, error] : misses) {
        ExpectError(error);
        EXPECT_EQ(lookup(), nullptr) << error;
        EXPECT_EQ(CountLogLines(error), 1) << error;
    }
    EXPECT_EQ(EnemyUnitData::GetDataByEnemyType(EEnemyType::Armadilo)->id, 1);
}

TEST_F(RecordsTest, ADropSplitsItsValueOverItsPiecesLargestFirst) {
    ExpectError("Total item count is less than 1. Item type: Gem, Total value: 5");
    ExpectError("item_type : 7");
    // In row 1 a value of 10 is split over 1 + 2 = 3 pieces: 3 for each piece, with a remainder of
    // 1 kept as the extra value. The large piece comes first. Row 2 has no pieces to split over
    // and row 3 has an undefined type; both are reported.
    Load<EnemyDropItemData>("group item_type total_item_value amount_l amount_s",
                            {{1, 101, 10, 1, 2}, {1, 103, 5, 0, 0}, {1, 7, 5, 1, 1}});
    const auto& drops = *EnemyDropItemData::GetDropItemListByGroup(1);
    ASSERT_EQ(drops.size(), 2U);
    EXPECT_EQ(drops[0].ValuePerItem(), 3);
    EXPECT_EQ(drops[0].ExtraValue(), 1);
    EXPECT_EQ(drops[0].ObjInfos().front().Type(), EIngameObjectType::Pool_Meat_Large);
}

TEST_F(RecordsTest, AZoneKnowsItsNeighboursAndKeepsOneStoppedWeather) {
    WriteAsset("Rain.yaml", "{name: Rain, components: {ParticleSystem: {}}}");
    // The empty part of "2,,3" is skipped. If it were read as 0, zone 0 would wrongly count as a
    // neighbour.
    Load<ZoneData>("near_zone_ids background_particle_path", {{"2,,3", "Rain"}, {"", ""}});
    const ZoneData* wet = DataBase::Get<ZoneData>(1);
    EXPECT_TRUE(wet->IsNearZoneId(3));
    EXPECT_FALSE(wet->IsNearZoneId(0));
    ASSERT_NE(wet->BackgroundParticle(), nullptr);
    // A frame has to pass, or a particle system that starts by itself would not yet show as
    // playing.
    Step();
    EXPECT_FALSE(wet->BackgroundParticle()->IsPlaying());
    // Repeated calls must return the same instance, so that asking again does not create another
    // weather object.
    EXPECT_EQ(wet->BackgroundParticle(), wet->BackgroundParticle());
    EXPECT_EQ(DataBase::Get<ZoneData>(2)->BackgroundParticle(), nullptr);
}

TEST_F(RecordsTest, ABuildingConditionIsFoundByKindAndParameter) {
    // The unknown condition 999 is read as 0, which is why row 1 is found under condition 0.
    // Group, condition and parameter must all match for a row to be found.
    Load<BuildingUnlockData>("group cond param", {{1, 999, 0}, {1, 22, 1}, {1, 22, 2}});
    EXPECT_EQ(BuildingUnlockData::GetUnlockDataByGroup(1, 22, 2)->id, 3);
    EXPECT_EQ(BuildingUnlockData::GetUnlockDataByGroup(1, 0, 0)->id, 1);
    EXPECT_EQ(BuildingUnlockData::GetUnlockDataByGroup(1, 22, 3), nullptr);
    EXPECT_EQ(BuildingUnlockData::GetUnlockDataByGroup(2, 22, 1), nullptr);
}

TEST_F(RecordsTest, ProductsAreSortedAndStoreNamesAreReadByNameOrNumber) {
    // Rows 2 and 4 share order 1 and keep their table order. Cost group 1 holds rows 1 and 2 and
    // gives row 2, the one that comes first in the sorted list.
    Load<ShopProduct>("category order_in_category cost_group_id", {{11, 3, 1}, {11, 1, 1}, {11, 2, 2}, {11, 1, 3}});
    EXPECT_THAT(Ids(ShopProduct::GetProducts(11)), ElementsAre(2, 4, 3, 1));
    EXPECT_EQ(ShopProduct::GetProductByCostGroupId(1)->id, 2);
    EXPECT_EQ(ShopProduct::GetProducts(20), nullptr);
    EXPECT_EQ(CountLogLines("Egg_1 카테고리로"), 1);

    // The text "2" is the number of gem300, so row 2 takes over that name from row 1. Names are
    // case-sensitive: "Gem300" matches nothing and is filed under Unknown.
    Load<IAPProduct>("product_name", {{"gem300"}, {"2"}, {"Gem300"}});
    EXPECT_EQ(IAPProduct::GetIAPProductByName(EProductName::gem300)->id, 2);
    EXPECT_EQ(IAPProduct::GetIAPProductByName(EProductName::Unknown)->id, 3);
}

TEST_F(RecordsTest, GrowingAmountsComeFromTheNextTierOrElseTheLast) {
    ExpectError("ID(4) : level 값이 음수입니다.");
    ExpectError("[IngameRVData - ParseJson] ID(4)의 _currencyType(USD)");
    Load<ShopDynamicAmountData>("currency_type level exp_percent", {{1, 1, 0}, {1, 1, 50}, {1, 3, 0}, {1, 0, 0}});
    // Row 4 has an undefined currency and is dropped; otherwise level 5 would draw it as the next
    // tier. Row 5 shares row 3's tier but has weight 0. That leaves one candidate for each query,
    // so the random draw is predictable.
    Load<IngameRVData>("currency_type level exp_percent rand_weight",
                       {{1, 1, 0, 1}, {1, 1, 50, 1}, {1, 3, 0, 1}, {99, 9, 0, 1}, {2, 3, 0, 0}});
    // The next tier must lie strictly above the query: level 1 at 20% gives the tier at 50%, but
    // exactly 50% moves on to level 3. Level 5 is past the end and gets the last tier.
    for (const auto& [level, percent, id] : {std::tuple{1, 20, 2}, {1, 50, 3}, {5, 10, 3}}) {
        EXPECT_EQ(ShopDynamicAmountData::GetNearData(0, level, percent)->id, id);
        EXPECT_EQ(IngameRVData::GetRandomData(0, level, percent)->id, id);
    }
    EXPECT_EQ(ShopDynamicAmountData::TryGetNearGrowthRate(1, 1, 0), std::nullopt);
    EXPECT_EQ(IngameRVData::GetRandomData(1, 1, 0), nullptr);
}

TEST_F(RecordsTest, APityCountSurvivesARestartAndPaysOutAtItsMark) {
    // The table is loaded again after the restart, and the new record takes its count from the
    // preferences, where the key ends in the row's id.
    const auto load = [] { Load<ShopPityData>("required_count", {{3}, {0}}); };
    load();
    ShopPityData::GetPityData(1)->UpdatePityCount();
    ShopPityData::GetPityData(1)->UpdatePityCount();
    EXPECT_EQ(Engine::Preferences::GetInt("twk_s_sppi_cop_1"), 2);
    KillAndRestart();
    load();

    IShopPityData& pity = *ShopPityData::GetPityData(1);
    EXPECT_FALSE(pity.CanPity());
    // The stored count of 2 rises to the required 3 and the reward is due. Claiming it starts
    // over, with 3 left to go.
    pity.UpdatePityCount();
    EXPECT_TRUE(pity.CanPity());
    pity.ClaimReward();
    EXPECT_EQ(pity.RestOfPity(), 3);

    // A required count of 0 means that no pity is ever due, even though the count has risen above
    // it.
    ShopPityData::GetPityData(2)->UpdatePityCount();
    EXPECT_FALSE(ShopPityData::GetPityData(2)->CanPity());
    EXPECT_EQ(ShopPityData::GetPityData(0), nullptr);
}

TEST_F(RecordsTest, AQuestConditionCountsOnlyItsOwnEvent) {
    // The unknown condition type 999 is dropped. Rows 1 and 3 are identical on purpose, to show
    // that they do not share progress.
    Load<QuestConditionData>("group condition_type param count", {{1, 3, 1, 5}, {1, 999, 0, 1}, {1, 3, 1, 5}});
    ASSERT_EQ(QuestConditionData::GetCondList(1)->size(), 2U);
    Condition& condition = *QuestConditionData::GetCondList(1)->front();
    int raised = 0;
    condition.OnFulfilled.Add(this, [&] { ++raised; });
    // SetProgression takes its starting count from this hook, so it has to be set first.
    Condition::GetCountFromEventCollector() = [](EGlobalEventType, int) { return 3; };
    condition.SetProgression();

    // The first event has the wrong parameter and the second the wrong type, so neither counts.
    // The third matches, and the starting 3 plus its 2 reaches the required 5, which raises the
    // event once.
    condition.UpdateProgression({EGlobalEventType::Collect, 2, 9, 9});
    condition.UpdateProgression({EGlobalEventType::Kill, 1, 9, 9});
    EXPECT_FALSE(condition.IsFulfilled());
    condition.UpdateProgression({EGlobalEventType::Collect, 1, 2, 99});
    EXPECT_EQ(condition.ProgressionCount(), 5);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(QuestConditionData::GetCondList(1)->back()->IsFulfilled());
}

TEST_F(RecordsTest, ABundleDrawsByWeightAndCurrencyDoesNotCountAsARarity) {
    // Bundle 2 has weights 1, 2 and 0. Its Common share is 1 / (1 + 2), cut to 33 percent: the
    // currency row adds to the total but not to the rarity. Bundle 2 also comes before bundle 1,
    // as in the table.
    Load<GachaRewardData>("bundle_group reward_type reward_id prob",
                          {{2, 1, 1, 1}, {2, 2, 1, 2}, {2, 1, 5, 0}, {1, 1, 1, 0}, {3, 1, 1, -4}});
    const auto& bundles = *GachaRewardData::GetBundleSetWithGroup(0);
    const GachaRewardData::Bundle& mixed = bundles.begin()->second;
    EXPECT_EQ(mixed.BundleId(), 2);
    EXPECT_EQ(mixed.GetProbPercentByRarity(EAllyRarityType::Common), 33);

    std::map<int, int> draws;
    for (int i = 0; i < 3000; ++i) ++draws[mixed.TryGetRandomRewardData()->id];
    // The size is checked before draws[1] is read, since reading a missing key would insert it.
    EXPECT_EQ(draws.size(), 2U);
    // About a third of 3000 draws is expected. The standard deviation is near 26, so a margin of
    // 100 rarely fails by chance.
    EXPECT_NEAR(draws[1], 1000, 100);
    EXPECT_EQ(bundles.at(1).TryGetRandomRewardData(), nullptr);
    EXPECT_EQ(bundles.at(3).TryGetRandomRewardData(), nullptr);
}

TEST_F(RecordsTest, ABonusNeedsWeightAndAnAlly) {
    // The two weights add up to 4000000000, more than a 32-bit int can hold, so the sum needs a
    // wider type. Both rows list ally 101 alone, which makes the result certain.
    Load<GachaBonusRewardData>("group prob ally_reward_list",
                               {{1, 2'000'000'000, "101"}, {1, 2'000'000'000, "101"}, {2, 0, ""}});
    EXPECT_EQ(GachaBonusRewardData::GetRandomAllyIdInBonusDatas(GachaBonusRewardData::GetRandomBonusDataByGroup(1)),
              101);
    EXPECT_EQ(GachaBonusRewardData::GetRandomBonusDataByGroup(2), nullptr);
    EXPECT_EQ(CountLogLines("가중치가 설정되어있지 않습니다."), 1);
    ExpectError("ally_reward_list가 null이거나 비어 있습니다.");
    EXPECT_EQ(GachaBonusRewardData::GetRandomAllyIdInBonusDatas(DataBase::Get<GachaBonusRewardData>(3)), -1);
}

TEST_F(RecordsTest, AdPacingFallsBackToTheDefaultRegion) {
    EXPECT_EQ(IntervalAdData::GetByRegion(1, "kr"), nullptr);
    // Regions are compared without regard to case, and the first match stays, so "kr" finds row 1
    // and not row 3. A region without a row, such as "jp", gets the default, but a group without
    // rows has no default to fall back on.
    Load<IntervalAdData>("group region", {{1, "KR"}, {1, "default"}, {1, "kr"}});
    EXPECT_EQ(IntervalAdData::GetByRegion(1, "kr")->id, 1);
    EXPECT_EQ(IntervalAdData::GetByRegion(1, "jp")->id, 2);
    ExpectError("group 2 is not exist.");
    EXPECT_EQ(IntervalAdData::GetByRegion(2, "kr"), nullptr);
}

}  // namespace
