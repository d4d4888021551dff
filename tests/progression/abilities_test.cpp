/*
 * Checks how abilities and tiers are bought, what they do to the player's stats, model and guns,
 * and how their saves are read back. Most tests prepare saves or tables, boot the game, set the
 * balances and then press the real buttons. The outcome is read from AbilityDataModel and
 * TierDataModel, which the tests can ask directly without going through the screen. A few tests
 * skip the boot and drive the models or the equipment manager by hand, and then the tables have to
 * be loaded first.
 */
#include "characters/enemies/enemy_character.h"
#include "characters/model/character_model.h"
#include "data/records/ability_records.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/ability_manager.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/abilities/views/ability_list_element.h"
#include "progression/equipment/equipment.h"
#include "progression/equipment/equipment_manager.h"
#include "progression/progression_fixture.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_ray_blocker.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using Quillane::FileSaveUtil::Save;
using enum EAbilityType;

constexpr auto MEAT = ECurrencyType::Meat;
constexpr auto AMBER = ECurrencyType::Amber;

constexpr auto NORMAL = EAbilityCategory::Normal;
constexpr auto SPECIAL = EAbilityCategory::Special;

class Abilities : public Testing::ProgressionFixture {
protected:
    static int Level(EAbilityType type) { return AbilityDataModel::GetLevel(NORMAL, type); }
    // Rows are named after the enum, so Row(Power, "BTN_Buy") is "RTF_Content/Power/BTN_Buy".
    static std::string Row(EAbilityType type, std::string_view widget) {
        return fmt::format("RTF_Content/{}/{}", EnumName(type), widget);
    }

    void Open(EAbilityCategory category) {
        if (category == NORMAL) {
            finger.Press("UI/BTN_Upgrade");
        } else {
            AbilityManager::ShowSpecialAbilityPopup();
        }
        // Waits after either way of opening, so that callers can press at once.
        StepSeconds(0.6);
    }

    // Buys special abilities through the screen until the current tier allows no more or they are
    // at their maximum. The caller must have granted enough currency. A press that buys nothing
    // fails the ASSERT, which leaves this helper and so keeps the loop from running for ever.
    void BuyTheTiersAllowance() {
        for (const EAbilityType type : *AbilityData::GetTypeList(SPECIAL)) {
            while (TierDataModel::IsEnableAbilityByCurrLevel(type) && !AbilityDataModel::IsMax(SPECIAL, type)) {
                const int before = Level(type);
                ScrollAndPress(Row(type, "BTN_Buy"));
                ASSERT_EQ(Level(type), before + 1);
            }
        }
    }

    /// Prey that stands out of the dinosaur's bite, and within reach of its guns.
    EnemyCharacter& SpawnPrey(float distance) {
        // The direction is about 0.99 long, so the prey stands almost exactly `distance` away: for
        // 13 it is moved by -9.1 on both axes, which is 12.9 away.
        const Vector3 place = PlayerPosition() + Vector3(-0.7f, 0, -0.7f) * distance;
        // The doubled braces come out as single ones, which leaves a small description with the
        // prefab and the position.
        auto& prey =
            Spawn<EnemyCharacter>(fmt::format("{{from: Enemies/Armadilo, position: [{}, 0, {}]}}", place.x, place.z));
        prey.Init();
        return prey;
    }
};

TEST_F(Abilities, ANormalAbilityTakesItsWholePriceOrNothing) {
    // Names and levels are two lists matched by position: Critical_Chance is at 15 and
    // Attack_Count at 2, which is its maximum. They must be saved before the boot that loads them.
    Save("key_ability_user_data", R"(["Critical_Chance","Attack_Count"])");
    Save("value_ability_user_data", R"(["15","2"])");
    Boot();
    const float damage = Stat(EStatType::Damage);
    SetBalance(MEAT, 10);
    Open(NORMAL);
    Shot("abilities_start");
    // No damage is dealt while the popup is open. This is checked again once the shop above it has
    // closed, and undone when the popup itself closes.
    EXPECT_FALSE(CharacterBase::CanDamage());

    const Vector2 buyPower = Testing::UITarget(Row(Power, "BTN_Buy")).Center();
    // Both taps go to the same point. The first level takes 5 of the 10 meat, so the second tap
    // finds 5 left and must change nothing, neither the level nor the balance nor the event count.
    finger.Tap(buyPower);
    finger.Tap(buyPower);  // The second level costs 6.
    EXPECT_EQ(Level(Power), 1);
    EXPECT_EQ(Balance(MEAT), 5);
    EXPECT_EQ(Stat(EStatType::Damage), damage + 1);
    EXPECT_EQ(Count(EGlobalEventType::Upgrade_SpecificAbility, static_cast<int>(Power)), 1);

    SetBalance(MEAT, 100000);
    // One amber short of the 2 that the purchase further down spends, with meat in plenty: a
    // refused purchase must leave the meat alone.
    SetBalance(AMBER, 1);
    // Calls the handler itself, so that the refusal is shown to come from the purchase and not
    // just from a button that cannot be pressed.
    Field().AbilityManager->OnBuyUpgrade(NORMAL, Critical_Chance);
    EXPECT_EQ(Balance(MEAT), 100000);
    finger.ScrollTo(Row(Attack_Count, "BTN_Buy"));
    Shot("abilities_part_way");
    EXPECT_TRUE(IsShown(Row(Attack_Count, "TMP_Max")));

    // The shop opens over the popup, which must notice what is bought there.
    finger.Press("BTN_AmberShop");
    SetBalance(AMBER, 2);
    PressWhenReady("ShopView/BTN_Close");
    StepSeconds(0.5);
    // Closing the shop must not turn damage back on, because the popup under it is still open.
    EXPECT_FALSE(CharacterBase::CanDamage());
    ScrollAndPress(Row(Critical_Chance, "BTN_Buy"));
    EXPECT_EQ(Level(Critical_Chance), 16);
    EXPECT_EQ(Count(EGlobalEventType::SpendAmber, static_cast<int>(ECurrencySpendType::Upgrade)), 2);

    finger.Press("AbilityPopupView/BTN_Close");
    EXPECT_TRUE(CharacterBase::CanDamage());
    // Shows that the level was saved, and that the damage is worked out again from the saved
    // levels.
    Reboot();
    EXPECT_EQ(Level(Critical_Chance), 16);
    EXPECT_EQ(Stat(EStatType::Damage), damage + 1);
}

TEST_F(Abilities, TheListOpensAtItsTopWhereverItWasLeft) {
    Boot();
    SetBalance(MEAT, 100000);
    Open(NORMAL);
    finger.Drag(Row(HP, "BTN_Buy"), {0, 400});
    // Makes sure that the drag really took the first row out of reach; otherwise reopening at the
    // top would prove nothing.
    ASSERT_FALSE(Testing::Finger::CanPress(Row(Power, "BTN_Buy")));
    finger.Press("AbilityPopupView/BTN_Close");

    Open(NORMAL);
    EXPECT_EQ(Testing::Finger::Obstacle(Row(Power, "BTN_Buy")), "");
}

TEST_F(Abilities, EachBuysSheetEndsOnTheStatAsBought) {
    Boot();
    SetBalance(MEAT, 1000);
    Open(NORMAL);
    const auto lineText = [](const char* widget) {
        return Testing::UITarget(fmt::format("PlayerStatView/Line1/{}", widget))
            .GetObject()
            .GetComponent<Label>()
            ->GetText();
    };
    // Bought one after another, each while the last one's sheet is still up, and once after it has gone.
    for (const double wait : {0.4, 0.4, 3.0}) {
        // The sheet has to start at the old value and end at the new one. With a rise from 100 to
        // 110 it first shows 100, and a second later 110 with a change of 10.
        const float before = Stat(EStatType::MaxHP);
        ScrollAndPress(Row(HP, "BTN_Buy"));
        const float after = Stat(EStatType::MaxHP);
        ASSERT_GT(after, before);
        Step(2);  // The reports of a frame make one sheet.
        EXPECT_EQ(lineText("TMP_StatFinal"), Text::ToString(before)) << "it counts from the old figure";
        StepSeconds(1);
        EXPECT_EQ(lineText("TMP_Name"), "HP");
        EXPECT_EQ(lineText("TMP_StatFinal"), Text::ToString(after)) << "to the new";
        EXPECT_EQ(lineText("TMP_StatChanged"), Text::ToString(after - before));
        // Over the popup, in its band for notices, it leaves the dimmed HUD beneath it unread rather than half covered.
        Shot("abilities_bought_sheet");
        StepSeconds(wait);
    }
}

TEST_F(Abilities, EveryTierIsEarnedBoughtAndWorn) {
    Boot(6);
    const float damage = Stat(EStatType::Damage);
    SetBalance(AMBER, 1000000);
    Open(SPECIAL);
    Shot("tier_start");
    finger.ScrollTo(Row(Gun_Damage, "BTN_Buy"));
    Shot("tier_locked");
    // A row of a later tier can be scrolled to but not bought from yet.
    EXPECT_FALSE(Testing::Finger::CanPress(Row(Gun_Damage, "BTN_Buy")));

    // Four rises lead from tier 1 to tier 5, the last.
    for (int tier = 1; tier < 5; ++tier) {
        SCOPED_TRACE(tier);
        // The tier's button stays hidden until the abilities of the tier have been bought as far
        // as it allows.
        EXPECT_FALSE(IsShown("Tier/BTN_Upgrade"));
        BuyTheTiersAllowance();
        // Read anew on each pass, because the price belongs to the tier the player is about to
        // leave.
        const int meat = TierDataModel::GetCostDatasByCurrLevel()->front()->cost_value;
        SetBalance(MEAT, meat - 1);
        // The button follows the balance only after a frame has run.
        Step();
        EXPECT_FALSE(Testing::Finger::CanPress("Tier/BTN_Upgrade"));

        SetBalance(MEAT, 10 * meat);
        Step();
        if (tier == 2) Shot("tier_offer");
        // The point is found once and tapped twice, since the second tap must neither raise the
        // tier again nor charge for it. At a price of 800 the balance goes from 8000 to 7200 and
        // stays there.
        const Vector2 button = Testing::UITarget("Tier/BTN_Upgrade").Center();
        finger.Tap(button);
        finger.Tap(button);
        EXPECT_EQ(TierDataModel::GetCurrTierLevel(), tier + 1);
        EXPECT_EQ(Balance(MEAT), 9 * meat);
        EXPECT_EQ(Player().Model()->GetObject().Name(), fmt::format("PlayerTier{}", tier + 1));
    }
    Shot("tier_max");
    EXPECT_EQ(TextOf("Tier/Caption"), "MAX");
    EXPECT_TRUE(AbilityDataModel::IsMaxByCategory(SPECIAL));
    EXPECT_FALSE(TierDataModel::CanLevelUp());
    // Kept to compare with the value after the restart, which must rebuild the same damage from
    // the saves.
    const float grownDamage = Stat(EStatType::Damage);
    EXPECT_GT(grownDamage, damage);

    Reboot();
    EXPECT_EQ(TierDataModel::GetCurrTierLevel(), 5);
    EXPECT_EQ(Player().Model()->GetObject().Name(), "PlayerTier5");
    EXPECT_EQ(Stat(EStatType::Damage), grownDamage);
}

TEST_F(Abilities, ATierPricedTwiceInOneCurrencyNeedsTheSum) {
    // Two rows of one group and one currency: 800 and 500 meat make 1300. A balance of 1299 would
    // cover either row by itself, so a check row by row would wrongly let it through.
    WriteAsset("text/statics/TierCostData_1.json", R"([{"id": "int"},
        {"id": 1, "group": 1, "cost_type": 1, "cost_value": 800},
        {"id": 2, "group": 1, "cost_type": 1, "cost_value": 500}])");
    ExpectError("티어 레벨업을 할 수 없습니다.");
    Boot();
    // Brings the four special abilities to what the first tier asks, so that the price alone
    // decides.
    for (const auto type : {Sharp_Teeth, Strong_Body, Extra_Capacity, Nimble_Step}) {
        AbilityDataModel::DEV_SetLevel(type, 4);
    }
    SetBalance(MEAT, 1299);
    EXPECT_FALSE(TierDataModel::TryLevelUp());
    EXPECT_EQ(Balance(MEAT), 1299);
    SetBalance(MEAT, 1300);
    EXPECT_TRUE(TierDataModel::TryLevelUp());
    EXPECT_EQ(Balance(MEAT), 0);
}

TEST_F(Abilities, ATierPriceThatGivesBackLaterIsMetPartByPartOrNotAtAll) {
    // The sums ask 10 amber and 300 meat, but the second part alone asks 800 meat.
    WriteAsset("text/statics/TierCostData_1.json", R"([{"id": "int"},
        {"id": 1, "group": 1, "cost_type": 2, "cost_value": 10},
        {"id": 2, "group": 1, "cost_type": 1, "cost_value": 800},
        {"id": 3, "group": 1, "cost_type": 1, "cost_value": -500}])");
    Boot();
    for (const auto type : {Sharp_Teeth, Strong_Body, Extra_Capacity, Nimble_Step}) {
        AbilityDataModel::DEV_SetLevel(type, 4);
    }
    // With 799 meat the 800 part is refused, and the 10 amber of the part before it must still be
    // there. With 800 the meat goes to 0 and then up by 500, and the amber is spent. The refused
    // case comes first because the other one raises the tier and so moves on to another price.
    const struct {
        int meat;
        bool isBought;
        int meatAfter;
        int amberAfter;
    } cases[] = {{799, false, 799, 10}, {800, true, 500, 0}};
    for (const auto& [meat, isBought, meatAfter, amberAfter] : cases) {
        SCOPED_TRACE(meat);
        // Both balances are set again on each pass, so the cases do not depend on what the last
        // one left.
        SetBalance(MEAT, meat);
        SetBalance(AMBER, 10);
        const int tier = TierDataModel::GetCurrTierLevel();
        if (!isBought) {
            ExpectError(fmt::format("보유 자원보다 코스트가 더 비쌉니다. type : Meat, amount : {}, cost : 800", meat));
            ExpectError("티어 레벨업을 위한 자원 계산에 실패했습니다.");
        }
        EXPECT_EQ(TierDataModel::TryLevelUp(), isBought);
        EXPECT_EQ(TierDataModel::GetCurrTierLevel(), tier + (isBought ? 1 : 0));
        EXPECT_EQ(Balance(MEAT), meatAfter);
        EXPECT_EQ(Balance(AMBER), amberAfter);
        Step(2);
    }
}

TEST_F(Abilities, TheGunsOfEachTierKillWhatTheBiteCannotReach) {
    Boot(3);
    Teleport(Spot(1, "Start"));
    for (const int tier : {3, 4, 5}) {
        SCOPED_TRACE(tier);
        // Raises the tier without its price or its abilities, since only the guns matter here.
        AbilityManager::DEV_TierUpForced(tier);
        const Ref prey = &SpawnPrey(13);
        EXPECT_TRUE(StepUntil([&] { return prey->IsDie(); }, 5));
        Shot(fmt::format("guns_tier{}", tier));
        Step(2);
        // The model is asked for again on each pass, because it changes with the tier. Its guns
        // must have let go of the dead prey.
        EXPECT_NE(Player().Model()->GetComponent<Equipment>()->Target(), &prey->GetTransform());
    }
}

TEST_F(Abilities, AfterARevivalTheGunsFireAtTheirOldTarget) {
    Boot();
    AbilityManager::DEV_TierUpForced(3);
    Equipment& equipment = *Player().Model()->GetComponent<Equipment>();
    const Ref prey = &SpawnPrey(7.5f);
    // Lets the guns find their target without hurting it, so that the prey is still alive for the
    // second half.
    CharacterBase::SetCanDamage(false);
    ASSERT_TRUE(StepUntil([&] { return equipment.Target() != nullptr; }));

    equipment.DisableAttack();
    EXPECT_EQ(equipment.Target(), nullptr);
    StepSeconds(0.5);
    CharacterBase::SetCanDamage(true);
    // Read once damage is allowed again but the guns are still off. If health drops in the next
    // 0.7 seconds, they fired while disabled.
    const int health = prey->HP();
    StepSeconds(0.7);
    EXPECT_EQ(prey->HP(), health);

    equipment.EnableAttack();
    EXPECT_TRUE(StepUntil([&] { return prey->HP() < health; }, 1));
}

TEST_F(Abilities, TheFirstEquipIsAnnouncedOnceEvenToAListenerThatCallsBack) {
    LoadTables();
    // The tables alone are enough for the equipment manager, so no game is booted.
    Quillane::DataBase::SetInitialized();
    const EquipmentDef* starter = EquipmentManager::GetCurrentDef();
    std::vector<int> worn;
    // The listener asks the manager for the current equipment from inside the announcement, so the
    // new one must already be in place by then.
    EquipmentManager::OnChangeEquip().Add(
        &worn, [&](const EquipmentDef&) { worn.push_back(EquipmentManager::GetCurrentDef()->ID()); });
    EquipmentManager::Equip(2);
    // There is no equipment 77, so the starter with ID 1 is worn and announced, while the save
    // keeps the 77 that was asked for.
    EquipmentManager::Equip(77);
    EXPECT_THAT(worn, testing::ElementsAre(2, 1));
    EXPECT_EQ(EquipmentManager::GetCurrentDef(), starter);
    EXPECT_EQ(Quillane::FileSaveUtil::Load("equipment"), R"({"equipped_id":"77"})");
}

TEST_F(Abilities, DamagedLevelsLoadAsFarAsTheyMakeSense) {
    ExpectError("Key Parse Fail");
    LoadTables();
    // Seven names but only four levels. Power gets 3, the unknown name uses up the 1, Speed's -4
    // is raised to 0 and Attack_Count's 99 is cut to 2. HP and Capacity have no level left and
    // start at 0, and "power" does not match because of its case.
    Save("key_ability_user_data", R"(["Power","Unknown","Speed","Attack_Count","HP","power","Capacity"])");
    Save("value_ability_user_data", R"(["3","1","-4","99"])");
    AbilityDataModel::Init();
    for (const auto& [type, level] : {std::pair{Power, 3}, {Speed, 0}, {Attack_Count, 2}, {HP, 0}, {Capacity, 0}}) {
        EXPECT_EQ(Level(type), level) << EnumName(type);
    }
    // Saving again drops the names that could not be read.
    AbilityDataModel::Save();
    EXPECT_EQ(Quillane::FileSaveUtil::Load("key_ability_user_data"),
              R"(["Power","Speed","Attack_Count","HP","Capacity"])");

    // A tier out of range is not moved to the nearest valid one: 99 becomes 1 and not 5, just as a
    // missing or unreadable value does.
    for (const auto& [text, tier] : {std::pair{R"({"tier_level":"3"})", 3},
                                     {R"({"tier_level":"0"})", 1},
                                     {R"({"tier_level":"99"})", 1},
                                     {"{}", 1},
                                     {"{", 1}}) {
        Save("tier_user_data", text);
        TierDataModel::Init();
        EXPECT_EQ(TierDataModel::GetCurrTierLevel(), tier) << text;
    }
}

TEST_F(Abilities, TheTutorialLetsGoWhenItHasNoPopupToPointAt) {
    // Replaces the popup by an empty object, so that its view cannot be made.
    WriteAsset("Ability/Prefab/AbilityPopupView.yaml", "name: Nothing");
    AllowError("AbilityView");
    ExpectError("ui 생성에 실패했습니다.");
    ExpectError("카테고리의 뷰가 존재하지 않습니다.");
    Boot();
    AbilityManager::ShowSpecialAbilityPopup();
    // The tutorial blocks input as soon as the popup is asked for. With nothing to point at it
    // must release it again, or the player could press nothing.
    EXPECT_TRUE(OnboardingManager::RayBlocker()->IsBlock());
    StepSeconds(0.6);
    EXPECT_FALSE(OnboardingManager::RayBlocker()->IsBlock());
}

TEST(AbilityValues, PercentagesAreCutOffAtOneDecimal) {
    // The digits are cut and not rounded, so 9.99% reads 9.9%. The float nearest to 0.29 lies
    // slightly below it, yet must not come out as 28.9%. The sign of a negative value is not
    // shown.
    for (const auto& [value, text] :
         {std::pair{0.05f, "+5%"}, {0.0999f, "+9.9%"}, {0.29f, "+29%"}, {-0.1537f, "+15.3%"}}) {
        EXPECT_EQ(AbilityListElement::FormatValue(EStatUnit::Percent, value), text);
    }
    EXPECT_EQ(AbilityListElement::FormatValue(EStatUnit::Value, 2.5f), "+2.5");
}

}  // namespace

}  // namespace Tarnwick
