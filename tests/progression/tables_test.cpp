/*
 * Checks the game's own data tables for rules that the screens and stat formulas depend on:
 * ability prices that can be shown, shares raised by percentages, and level rewards that fit their
 * panel. The fixture's constructor loads the tables, and each test walks their rows without
 * booting the game.
 */
#include <set>

#include "data/records/ability_records.h"
#include "data/records/level_records.h"
#include "data/records/talent_records.h"
#include "progression/level_up/level_up_reward_manager.h"
#include "progression/progression_fixture.h"

namespace Tarnwick {

namespace {

using Quillane::DataBase;

/// What the screens and the stat formulas take for granted, and no loader checks.
class ProgressionTables : public Testing::ProgressionFixture {
protected:
    ProgressionTables() { LoadTables(); }
};

TEST_F(ProgressionTables, EveryAbilityPriceIsOneThatItsRowCanShow) {
    using enum ECurrencyType;
    for (const AbilityData* ability : DataBase::GetValues<AbilityData>()) {
        const bool isNormal = ability->Category() == EAbilityCategory::Normal;
        // The last level needs no price: with a max_level of 3, levels 0, 1 and 2 are asked for.
        for (int level = 0; level < ability->max_level; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", ability->title, level));
            const auto* price = AbilityCostData::GetDataDict(ability->ability_cost_group, level);
            ASSERT_NE(price, nullptr);
            EXPECT_TRUE(price->contains(isNormal ? Meat : Amber));
            for (const auto& [currency, part] : *price) {
                // A normal ability must cost meat and may cost amber as well, while the others may
                // cost amber alone.
                EXPECT_TRUE(currency == Amber || (currency == Meat && isNormal));
                EXPECT_GT(part->cost, 0);
            }
        }
    }
}

TEST_F(ProgressionTables, WhateverRaisesAStatThatIsAShareIsAPercentage) {
    using enum EAbilityType;
    for (const auto type :
         {Critical_Chance, Critical_Damage, Attack_Speed, Deboning_Ability, Heavy_Leather, Exp_Bonus, Gun_Speed}) {
        EXPECT_EQ(AbilityData::GetData(type)->UnitType(), EStatUnit::Percent) << Engine::EnumName(type);
    }
    for (const TalentData* talent : TalentData::GetList()) {
        if (std::set{ETalent::Exp, ETalent::Currency, ETalent::Defense}.contains(talent->TalentType())) {
            EXPECT_EQ(talent->UnitType(), ETalentUnit::Percent) << talent->id;
        }
    }
}

TEST_F(ProgressionTables, NoLevelHasAnUnknownRewardOrMoreCurrenciesThanThePanelHasCards) {
    using Kind = LevelUp::Reward::ERewardType;
    std::map<int, std::set<int>> currenciesByLevel;
    for (const LevelUpRewardData* row : DataBase::GetValues<LevelUpRewardData>()) {
        // An unknown number gives an empty result, which fails the check and equals no kind below.
        const auto kind = Engine::EnumFromNumber<Kind>(row->reward_type);
        EXPECT_TRUE(kind) << row->id;
        // A set, because two rows of one currency share a card and must count once.
        if (kind == Kind::GameCurrency) currenciesByLevel[row->level].insert(row->reward_id);
    }
    for (const auto& [level, currencies] : currenciesByLevel) EXPECT_LE(currencies.size(), 3u) << level;
}

}  // namespace

}  // namespace Tarnwick
