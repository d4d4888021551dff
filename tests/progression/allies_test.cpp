/*
 * Checks the ally screen with its guided first visit, the slots, the cards, the levels and the two
 * saves behind them. State is held by the static AllyManagementManager, so a test can set it up by
 * direct calls, press the screen's buttons and ask the manager for the result. A test that is not
 * about the guide unlocks its slots, marks the guide's stages as complete and only then opens the
 * screen, because the guide would otherwise decide what can be pressed.
 */
#include "characters/allies/ally_unit.h"
#include "engine/render/skinned_renderer.h"
#include "engine/ui/label.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/allies/currency_helper.h"
#include "progression/allies/views/ally_collection_card_view.h"
#include "progression/allies/views/ally_slot_view.h"
#include "progression/progression_fixture.h"
#include "world/tutorial/ally_onboarding_manager.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using Manager = AllyManagementManager;
using testing::ElementsAre;
using enum ECurrencyType;

// What an unlocked slot without an ally reports as its ally's ID.
constexpr int EMPTY = IAllySlotInst::NO_ALLY;

class Allies : public Testing::ProgressionFixture {
protected:
    void OpenScreenPastItsTutorial() {
        using enum EOnboardingType;
        // Must come before the screen is shown, or the guide would start and hold the buttons.
        for (const auto stage : {Ally_Equip, Ally_LevelUp, Ally_End}) AllyOnboardingManager::Complete(stage);
        Manager::ShowView();
        StepSeconds(0.6);
    }

    static void UnlockSlots(int count) {
        for (int i = 0; i < count; ++i) {
            // Asked for again on each pass, because unlocking a slot makes the next one the
            // nearest. The exact price is granted and spent at once, so the balance ends where it
            // was. `count` must not exceed the slots still locked.
            const IAllySlotInst* slot = Manager::GetNearLockedSlot();
            CurrencyHelper::TryAddCurrency(slot->UnlockPriceType(), slot->UnlockPrice());
            ASSERT_TRUE(Manager::TryUnlockSlot(slot));
        }
    }

    // Locked slots are left out, so the length tells how many are open: two EMPTY entries are two
    // open slots without allies, and an empty list means that none is open.
    static std::vector<int> Team() {
        std::vector<int> ids;
        for (const IAllySlotInst* slot : Manager::GetSlotList()) {
            if (!slot->IsLocked()) ids.push_back(slot->AllyID());
        }
        return ids;
    }

    static SceneObject* Slot(int order) {
        // Orders count from 1 and the list from 0. This relies on the views being found in the
        // order of the slots.
        return Scene::FindAll<AllySlotView>().at(order - 1)->GetObject().Find("BTN_Button");
    }
    static SceneObject* Card(int allyID) {
        const auto* rows = AllyData::GetDataList();
        // The cell is found by the place of the ally's row in the table, not by what the cell
        // shows. An ID without a row is therefore no use here.
        const auto index = std::ranges::find(*rows, allyID, &AllyData::id) - rows->begin();
        return Scene::FindAll<AllyCollectionCardView>().at(index)->GetObject().Find("BTN_Button");
    }

    void PressAndSettle(const Testing::UITarget& target) {
        finger.Press(target);
        StepSeconds(0.3);
    }
    void OpenDetail(int allyID) {
        finger.ScrollTo(Card(allyID));
        PressAndSettle(Card(allyID));
    }
    // The same button equips and unequips, so a second call takes the ally off again. When the
    // team is full, the press only begins the choice of the slot to replace.
    void PressEquip(int allyID) {
        OpenDetail(allyID);
        PressAndSettle("Detail/Equip/BTN_Button");
    }
};

TEST_F(Allies, TheFirstVisitIsGuidedFromAnEmptyWalletToALevelledAllyInTheField) {
    Boot();
    // The screen may open before the walk has reached its goal, so either outcome will do.
    ASSERT_TRUE(WalkTo(Spot(1, "Cave"), 2.5f) || Manager::IsVisibleView());
    ASSERT_TRUE(StepUntil(Manager::IsVisibleView));
    const auto tapPointedAt = [&](const Testing::UITarget& target, std::string_view shot = {}) {
        const auto blind = AllyOnboardingManager::Blind();
        // Compares the object itself and not its place on the screen, so the guide must point at
        // exactly this widget before it is tapped. A failed ASSERT leaves only the lambda, and the
        // test goes on.
        ASSERT_TRUE(StepUntil([&] { return blind->Target() == &target.GetObject().GetRectTransform(); }));
        StepSeconds(0.5);
        if (!shot.empty()) Shot(shot);
        finger.Tap(target.Center());
    };
    StepSeconds(0.45);
    Shot("allies_empty");
    // During the guide the way out is barred until its last stage points at it.
    EXPECT_FALSE(Testing::Finger::CanPress("Sheet/BTN_Close"));

    tapPointedAt(Slot(1));
    tapPointedAt(Card(101));
    tapPointedAt("Detail/Equip", "allies_tutorial_equip");
    tapPointedAt(Card(101));
    tapPointedAt("Detail/Upgrade", "allies_tutorial_level_up");
    StepSeconds(3.2);
    Shot("allies_tutorial_continue");
    tapPointedAt("RTF_Onboarding_TapToContinue");
    tapPointedAt("Detail/BTN_Close", "allies_tutorial_detail_close");
    tapPointedAt("Sheet/BTN_Close", "allies_tutorial_close");
    StepSeconds(0.5);

    EXPECT_FALSE(Manager::IsVisibleView());
    EXPECT_EQ(Manager::GetAlly(101)->Level(), 2);
    // The wallet was empty, so the level was paid from the 10 meat that the guide gives, and
    // nothing is left over.
    EXPECT_EQ(Balance(Meat), 0);
    EXPECT_EQ(Count(EGlobalEventType::GetMeat, static_cast<int>(EGettingCurrencyMethod::Onboarding)), 10);

    Reboot();
    EXPECT_THAT(Team(), ElementsAre(101));
    EXPECT_EQ(Manager::GetAlly(101)->Level(), 2);
    // Out in the field, the equipped ally must have kept up with the player.
    ASSERT_TRUE(WalkTo(Spot(1, "Opening")));
    StepSeconds(2);
    EXPECT_LT(glm::distance(Ref(Scene::FindFirst<AllyUnit>())->GetTransform().Position(), PlayerPosition()), 8.0f);
}

TEST_F(Allies, EquippingAndUnequippingLeaveTheCardsAsTheyWere) {
    // As after the tutorial's egg: the first ally owned with one card, as many as its next level needs.
    Boot();
    UnlockSlots(1);
    ASSERT_TRUE(Manager::TryAddAllyExp(101, 1, true));
    const IAllyInst& ally = *Manager::GetAlly(101);
    // With one card owned and one needed, an equip that used up a card would be seen at once in
    // the count and in the caption "1/1".
    ASSERT_EQ(ally.NeedUpgradeExp(), 1);
    OpenScreenPastItsTutorial();
    PressEquip(101);
    ASSERT_TRUE(ally.IsEquipped());
    EXPECT_EQ(ally.Exp(), 1);
    EXPECT_EQ(Ref(Card(101)->Find("Card/Progress/Bar/Caption"))->GetComponent<Label>()->GetText(), "1/1");
    PressEquip(101);
    EXPECT_FALSE(ally.IsEquipped());
    EXPECT_EQ(ally.Exp(), 1) << "nor does unequipping";
}

TEST_F(Allies, TheGuideSkipsTheLevelUpOfAnAllyAtItsLastLevel) {
    Quillane::FileSaveUtil::Save("al_col", R"({"al_col_dict":[{"a_id":"101","lv":"999","is_cltd":"true"}]})");
    Boot();
    UnlockSlots(1);
    // Only the first stage is marked as done, so the level-up would be next. The guide has to pass
    // over it and lead on to the close button.
    AllyOnboardingManager::Complete(EOnboardingType::Ally_Equip);
    Manager::ShowView();
    FollowGuide(*AllyOnboardingManager::Blind(), "Sheet/BTN_Close");
    StepSeconds(0.5);
    // Being able to walk shows that the guide has let go of the player.
    EXPECT_TRUE(WalkTo(Spot(1, "Opening")));
}

TEST_F(Allies, WithoutItsFirstAllyTheGuideGivesUpAfterItsFirstStage) {
    constexpr auto GIVING_UP = "ID(101)인 동료 데이터는 존재하지 않습니다.";
    // Gives the first ally's row another ID. The table keeps its number of rows, but the guide
    // looks for 101 in vain.
    EditTable("AllyData", R"({"id": 101,)", R"({"id": 109,)");
    ExpectError(GIVING_UP);
    AllowError("AllyID(101)");
    Boot();
    UnlockSlots(1);
    for (int visit = 0; visit < 2; ++visit) {
        Manager::ShowView();
        // The second visit gets only a moment, because the guide has already given up and must not
        // hold the screen again. The single log line at the end confirms that it did not try.
        StepSeconds(visit == 0 ? 0.6 : 0.1);
        EXPECT_TRUE(Testing::Finger::CanPress("Sheet/BTN_Close")) << visit;
        PressAndSettle("Sheet/BTN_Close");
    }
    EXPECT_EQ(CountLogLines(GIVING_UP), 1);
}

TEST_F(Allies, SlotsUnlockInOrderAndOnlyWhenPaid) {
    Boot();
    UnlockSlots(1);
    // The second slot costs 50, so this is one short.
    SetBalance(Meat, 49);
    OpenScreenPastItsTutorial();

    // Slot 1 is already open, slot 2 is next but too dear, and slot 3 is not yet its turn. None of
    // the presses may change the team or the balance.
    for (const auto& [order, notice] :
         {std::pair{1, "Already Unlocked."}, {2, "Not Enough Resources"}, {3, "This slot cannot be unlocked."}}) {
        PressAndSettle(Slot(order));
        EXPECT_TRUE(std::ranges::any_of(Scene::FindAll<Label>(), [&](Label* l) { return l->GetText() == notice; }));
    }
    EXPECT_THAT(Team(), ElementsAre(EMPTY));
    EXPECT_EQ(Balance(Meat), 49);

    // Enough for two payments of 50, so that the second press is not refused merely for want of
    // meat. Only one may be taken, which leaves 70.
    SetBalance(Meat, 120);
    // Forgets the events of the slot unlocked during the preparation, so that only this purchase
    // is counted.
    Testing::ClearJournal();
    finger.Press(Slot(2));
    finger.Press(Slot(2));
    EXPECT_THAT(Team(), ElementsAre(EMPTY, EMPTY));
    EXPECT_EQ(Balance(Meat), 70);
    EXPECT_EQ(Testing::AnalyticsEvents("purchase2").size(), 1u);
}

TEST_F(Allies, AFullTeamSwapsThroughTheSelectionWhichDoesNotOutliveAnAutoEquip) {
    Boot();
    UnlockSlots(2);
    for (const int id : {101, 202, 303, 502}) Manager::TryAddAllyExp(id, 2, true);
    SetBalance(Meat, 30);
    OpenScreenPastItsTutorial();
    PressEquip(101);
    PressEquip(202);

    // Ally 102 was given no cards, so pressing its equip button must not fill or change a slot.
    OpenDetail(102);
    PressAndSettle("Detail/Equip/BTN_Button");
    Shot("allies_detail_uncollected");
    PressAndSettle("Detail/BTN_Close");
    Shot("allies_part_way");

    // Both slots are taken, so 502 has to wait until the player picks the one to replace.
    PressEquip(502);
    Shot("allies_selection");
    std::string events;
    const Object listener;
    Manager::EvtUnequipEnd().Add(&listener, [&] { events += "out "; });
    Manager::EvtEquipEnd().Add(&listener, [&] { events += "in "; });
    // Ally 202 leaves before 502 comes in, and listeners must hear of it in that order.
    PressAndSettle(Slot(2));
    EXPECT_THAT(Team(), ElementsAre(101, 502));
    EXPECT_EQ(events, "out in ");

    // Cancel a choice, make room, and equip that same ally by itself.
    PressEquip(303);
    // Pressing the selected card again calls the choice off.
    PressAndSettle("SelectionCard/BTN_Button");
    // Takes 101 off, so that 303 now goes straight into the free slot without a choice.
    PressEquip(101);
    PressEquip(303);
    // No choice may be pending any more. The press must open the details of 502 instead of
    // replacing it with 303.
    PressAndSettle(Slot(2));
    EXPECT_THAT(Team(), ElementsAre(303, 502));
    EXPECT_TRUE(Testing::Finger::CanPress("Detail/BTN_Close"));

    // Moving an ally that is already equipped empties its old slot and pushes out the one in the
    // new slot. 303 must not stand in two slots at once.
    EXPECT_TRUE(Manager::TryEquipAlly(Manager::GetSlotList()[1], Manager::GetAlly(303)));
    EXPECT_THAT(Team(), ElementsAre(EMPTY, 303));
    Step(2);
    // The field has to follow the team: one equipped ally, one unit.
    EXPECT_EQ(Scene::FindAll<AllyUnit>().size(), 1u);
}

TEST_F(Allies, ALevelCostsItsCardsAndItsPriceOnceUpToTheLast) {
    Boot();
    UnlockSlots(5);
    for (const AllyData* row : *AllyData::GetDataList()) Manager::TryAddAllyExp(row->id, 100000, true);
    // Fills the five slots in this order, so 503 is the ally that Slot(1) opens below.
    for (const int id : {503, 501, 401, 302, 203}) Manager::TryAutoEquipAlly(Manager::GetAlly(id));
    const IAllyInst& ally = *Manager::GetAlly(503);
    // Price and cards are read before the purchase, since both belong to the current level.
    const int price = ally.UpgradePrice();
    const int need = ally.NeedUpgradeExp();
    const ECurrencyType currency = ally.UpgradePriceType();
    SetBalance(currency, price - 1);
    OpenScreenPastItsTutorial();
    EXPECT_EQ(Scene::FindAll<AllyCollectionCardView>().size(), 20u);

    PressAndSettle(Slot(1));
    const Ref model = Scene::Find("AllyManagementView/World")->GetComponentInChildren<SkinnedRenderer>();
    // The model in the details must be on the preview layer.
    EXPECT_EQ(model->GetObject().Layer(), Layers::Find("Preview"));
    PressAndSettle("Detail/Upgrade/BTN_Button");
    EXPECT_EQ(ally.Level(), 1);
    EXPECT_EQ(Balance(currency), price - 1);
    Shot("allies_detail");

    SetBalance(currency, 10 * price);
    // Two taps on one point must buy one level: a tenth of the balance is spent and the cards are
    // taken once.
    const Vector2 button = Testing::UITarget("Detail/Upgrade").Center();
    finger.Tap(button);
    finger.Tap(button);
    EXPECT_EQ(ally.Level(), 2);
    EXPECT_EQ(ally.Exp(), 100000 - need);
    EXPECT_EQ(Balance(currency), 9 * price);
    // The level-up display starts at the old damage and counts up, reaching the new value within
    // the 2.4 seconds below.
    EXPECT_EQ(TextOf("LevelUp/TMP_Value"), std::to_string(ally.PrevAtkDmg()));
    StepSeconds(2.4);
    Shot("allies_level_up");
    EXPECT_EQ(TextOf("LevelUp/TMP_Value"), std::to_string(ally.AtkDmg()));
    PressWhenReady("LevelUp/BTN_TapToContinue");
    EXPECT_EQ(TextOf("Detail/TMP_Level"), "Lv.2");

    // Far more than is needed, so that the loop below stops at the last level and not for lack of
    // currency. The cards granted at the start serve the same purpose.
    for (const ECurrencyType type : {Meat, Amber, Gem}) SetBalance(type, 1000000);
    while (Manager::TryLevelUpAlly(&ally)) {
    }
    EXPECT_TRUE(ally.IsMaxLevel());
    EXPECT_FALSE(ally.IsUpgradable());
    StepSeconds(2.5);
    PressAndSettle("Detail/BTN_Close");
    Shot("allies_full");
    PressAndSettle(Slot(1));
    Shot("allies_detail_max");
    EXPECT_TRUE(IsShown("Detail/Upgrade/TMP_Max"));
    EXPECT_FALSE(IsShown("Detail/Upgrade/Price"));
}

TEST_F(Allies, TheDetailWritesEachRarityInItsOwnColour) {
    Boot();
    UnlockSlots(1);
    OpenScreenPastItsTutorial();
    // From the rarest down, so that a colour left over from the ally before would show.
    std::vector<Color> colours;
    // Rarities are numbered from 1, which is where the loop ends.
    for (int rarity = static_cast<int>(EAllyRarityType::Legendary); rarity >= 1; --rarity) {
        const auto type = static_cast<EAllyRarityType>(rarity);
        const auto* rows = AllyData::TryGetDataListByRarity(type);
        ASSERT_TRUE(rows && !rows->empty()) << EnumName(type);
        OpenDetail(rows->front()->id);
        EXPECT_EQ(TextOf("Detail/TMP_Rarity"), EnumName(type));
        const Color colour = Testing::UITarget("Detail/TMP_Rarity").GetObject().GetComponent<Label>()->GetColor();
        // Counted before this colour is added, so that a rarity is never compared with itself.
        EXPECT_EQ(std::ranges::count(colours, colour), 0) << EnumName(type) << " shares a colour";
        colours.push_back(colour);
        if (type == EAllyRarityType::Epic) Shot("allies_detail_epic");
        PressAndSettle("Detail/BTN_Close");
    }
}

TEST_F(Allies, CardsGrantedInTheLastFrameSurviveAQuitOrAPause) {
    Boot();
    // With false as the last argument the ally gets nothing, which is why the count further down
    // is 7 and not 10.
    EXPECT_FALSE(Manager::TryAddAllyExp(201, 3, false));
    // The game quits directly after the grant, so a save that waited for a later frame would lose
    // the cards.
    QuitRightAfter([] { Manager::TryAddAllyExp(201, 7, true); });
    EXPECT_EQ(Manager::GetAlly(201)->Exp(), 7);
    EXPECT_EQ(Manager::GetAmountOfAllyByRarity(EAllyRarityType::Uncommon), 1);

    Manager::TryAddAllyExp(201, 2, true);
    // The process is killed next, so pausing is the last chance to save. The 2 new cards must join
    // the 7 from before.
    GetRuntime().SetPaused(true);
    KillAndRestart();
    BootAsSaved();
    EXPECT_EQ(Manager::GetAlly(201)->Exp(), 9);
}

TEST_F(Allies, EachDamagedSaveIsRebuiltWithoutTouchingTheOther) {
    // A good pair: slot 1 is open and holds 102, which is collected at level 3. Where one save is
    // damaged, the other should still load as it stands here.
    constexpr auto SLOTS = R"({"al_sl_list":[{"sl_odr":"1","al_id":"102","is_lk":"false"}]})";
    constexpr auto ALLIES = R"({"al_col_dict":[{"a_id":"102","lv":"3","is_cltd":"true"}]})";
    // A bad slot list gives an empty team but leaves 102 at level 3. An ally listed twice spoils
    // the ally save, so 102 is back at level 1 while its slot stays filled. With both cut short,
    // both start afresh.
    const struct {
        const char* slots;
        const char* allies;
        std::vector<int> team;
        int level;
    } CASES[] = {
        {SLOTS, ALLIES, {102}, 3},
        {R"({"al_sl_list":[{"sl_odr":"1","is_lk":"false"},{"sl_odr":"3"}]})", ALLIES, {}, 3},
        {R"({"al_sl_list":[{"sl_odr":"1","is_lk":"false"},null]})", ALLIES, {}, 3},
        {SLOTS, R"({"al_col_dict":[{"a_id":"102","lv":"3"},{"a_id":"102"}]})", {102}, 1},
        {"{\"al_sl_li", "[1, 2", {}, 1},
    };
    for (const auto& [slots, allies, team, level] : CASES) {
        SCOPED_TRACE(fmt::format("{} {}", slots, allies));
        // Drops what the last case left in memory. The new saves must then be written before
        // Team() first asks the manager.
        KillAndRestart();
        LoadTables();
        Quillane::DataBase::SetInitialized();
        Quillane::FileSaveUtil::Save("al_sl", slots);
        Quillane::FileSaveUtil::Save("al_col", allies);
        EXPECT_EQ(Team(), team);
        // However little of the slot save could be used, the list always has its five slots.
        EXPECT_EQ(Manager::GetSlotList().size(), 5u);
        EXPECT_EQ(Manager::GetAlly(102)->Level(), level);
        EXPECT_FALSE(Manager::GetAlly(503)->IsCollected());
    }
}

TEST_F(Allies, ASavedAllyWithoutARowIsKeptAndDoesNotBreakTheScreen) {
    ExpectError("_id(999)");
    // A collected ally whose ID has no row in the table.
    Quillane::FileSaveUtil::Save("al_col", R"({"al_col_dict":[{"a_id":"999","lv":"4","is_cltd":"true"}]})");
    Boot();
    UnlockSlots(1);
    OpenScreenPastItsTutorial();
    EXPECT_EQ(Scene::FindAll<AllyCollectionCardView>().size(), 20u);
    PressAndSettle(Card(101));  // The first cell, which is now the stranger's.
    // The upgrade must do nothing: the ally stays at level 4, and its entry stays in the save.
    PressAndSettle("Detail/Upgrade/BTN_Button");
    EXPECT_EQ(TextOf("Detail/TMP_Level"), "Lv.4");
    EXPECT_THAT(Quillane::FileSaveUtil::Load("al_col"), testing::HasSubstr(R"({"a_id":"999","lv":"4")"));
}

TEST_F(Allies, AScreenThatCannotBeMadeLeavesTheGameAsItWas) {
    // The screen's asset becomes an empty object, so its view cannot be made.
    WriteAsset("AllyManagementView.yaml", "name: Nothing");
    AllowError("AllyManagementView");
    ExpectError("View를 생성하지 못했습니다.");
    Boot();
    Manager::ShowView();
    EXPECT_FALSE(Manager::IsVisibleView());
    // The failed attempt must not leave the player held as if the screen were open.
    EXPECT_TRUE(WalkTo(Spot(1, "Opening")));
}

}  // namespace

}  // namespace Tarnwick
