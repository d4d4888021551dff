/*
 * Plays building sites through their ways of opening: by payment, by video, by waiting on a free
 * pad and by meeting conditions. The fixture writes small tables before the app starts, then opens
 * a site by spawning it and handing it its row. Reopening destroys the old object but keeps the
 * save, so a test can tell what was stored from what was merely in memory. Build events are
 * counted across those reopenings.
 */
#include "characters/items/item.h"
#include "data/records/building_records.h"
#include "data/statics/data_base.h"
#include "session/pools/ingame_object_pool.h"
#include "support/stand_ins.h"
#include "world/buildings/building_base.h"
#include "world/buildings/building_base_data.h"
#include "world/buildings/purchase_place.h"
#include "world_fixture.h"

namespace {

using namespace Engine;
using namespace Tarnwick;
using enum EGlobalEventType;

constexpr int PRICED = 1, VIDEO = 2, FREE = 3, CONDITIONAL = 4;

class Buildings : public Testing::WorldFixture {
protected:
    void SetUp() override {
        const char* model = "World/Buildings/TalentShrine";
        WriteTable("BuildingData", {"id", "cost_type", "cost_param", "cost_amount", "unlock_cond_group", "model_path"},
                   {{PRICED, 2, 3, 5, 1, model},
                    {VIDEO, 2, 10, 1, 1, model},
                    {FREE, 0, 0, 0, 1, model},
                    {CONDITIONAL, 1, 0, 0, 2, model}});
        // Group 2 has two rows of the same kind that differ in parameter: 3 of 101 and 1 of 102.
        // Both must be met before the site opens.
        WriteTable("BuildingUnlockData", {"id", "group", "cond", "param", "count"},
                   {{1, 1, 23, 0, 0}, {2, 2, 10, 101, 3}, {3, 2, 10, 102, 1}});
        StartApp();
    }

    /// Each call is the same site in a later session.
    void OpenSite(int id) {
        // The save goes by the object's name, so the new Site picks up what the old one stored.
        if (building) Destroy(&building->GetObject());
        building = &Spawn<BuildingBase>(
            fmt::format("{{name: Site, from: World/Buildings/Site, components: {{BuildingBase: {{_id: {}}}}}}}", id));
        pad = building->GetObject().GetComponentInChildren<PurchasePlace>(true);
        building->Init(Quillane::DataBase::Get<BuildingData>(id));
        Step(2);
    }

    // One gem carries the whole amount. The pool must have been set up first; the gem is returned
    // so that a test can follow it.
    Item* Pay(int amount) {
        auto* gem = dynamic_cast<Item*>(IngameObjectPool::Get(EIngameObjectType::Pool_Gem));
        gem->SetStackState(true, false);
        pad->Push(gem, amount);
        return gem;
    }

    static int Builds() { return EventCollector::GetEventCount(Build); }

    Ref<BuildingBase> building;
    Ref<PurchasePlace> pad;
};

TEST_F(Buildings, EachConditionCountsItsOwnParameterAndAllAreHeard) {
    OpenSite(CONDITIONAL);
    // Five of 102 meet the second condition, while two of 101 fall one short of the first. Counted
    // together, the 7 would wrongly meet both.
    EventCollector::AddEventCount(Kill_SpecificEnemy, 5, 102);
    EventCollector::AddEventCount(Kill_SpecificEnemy, 2, 101);
    EXPECT_FALSE(building->IsUnlocked());
    EXPECT_TRUE(ReadSave("Site")["unlock_status"][1]["is_unlocked"].AsBool());

    EventCollector::AddEventCount(Kill_SpecificEnemy, 1, 101);
    EXPECT_TRUE(building->IsBuilt());
    EXPECT_FALSE(pad->GetObject().IsActiveSelf());
    // Meeting the conditions builds the site without a purchase, so no Build event is counted.
    EXPECT_EQ(Builds(), 0);
}

TEST_F(Buildings, PaymentsInTheAirCountAndThePurchaseIsSavedAtOnce) {
    IngameObjectPool::Init();
    OpenSite(PRICED);
    Pay(2);
    EXPECT_EQ(pad->RemainingCost(), 3);
    // Saved while the gem is still flying: its 2 are already off the price, and its landing must
    // not take them off again.
    building->SaveData();
    StepSeconds(0.5);

    OpenSite(PRICED);
    EXPECT_EQ(pad->RemainingCost(), 3);
    Pay(3);
    Step(10);
    // This gem comes after the price is met. The cost must stop at 0, and the gem must not stay
    // attached to the pad.
    const Item* straggler = Pay(1);
    EXPECT_EQ(pad->RemainingCost(), 0);
    ASSERT_TRUE(StepUntil([&] { return building->IsBuilt(); }, 0.35));
    EXPECT_FALSE(straggler->GetTransform().IsChildOf(pad->GetTransform()));

    // Nothing called SaveData since the last payment, so the purchase must have stored itself.
    // Loading it must not count a second build.
    OpenSite(PRICED);
    EXPECT_TRUE(building->IsBuilt());
    EXPECT_EQ(Builds(), 1);
}

TEST_F(Buildings, QuittingWhileTheLastPaymentFliesStillBuilds) {
    IngameObjectPool::Init();
    OpenSite(PRICED);
    Pay(5);
    building->SaveData();
    // No frame has passed since the payment, so the site was saved with nothing left to pay but
    // not yet built. Opening it must finish the job.
    OpenSite(PRICED);
    EXPECT_TRUE(building->IsBuilt());
    EXPECT_EQ(Builds(), 1);
}

TEST_F(Buildings, AFreePadDrainsWhenLeftAndFillsFromWhereItStands) {
    OpenSite(FREE);
    pad->FillProgress();
    StepSeconds(1);
    pad->ReduceProgress();
    StepSeconds(0.5);
    // The times fit a pad that fills in 1.5 s and drains as fast: 1 - 0.5 leaves 0.5 s filled and
    // 1 s to go, between the 0.9 and 1.1 checked. Starting from zero would take 1.5 s, and without
    // draining 0.5 s.
    pad->FillProgress();
    StepSeconds(0.9);
    EXPECT_FALSE(building->IsBuilt());
    StepSeconds(0.2);
    EXPECT_TRUE(building->IsBuilt());
}

TEST_F(Buildings, OnlyAWatchedVideoBuildsAndCounts) {
    OpenSite(VIDEO);
    Testing::ScriptVideo(Testing::EVideo::ClosedEarly);
    pad->FillProgress();
    StepSeconds(1.6);
    EXPECT_FALSE(pad->GetObject().IsActiveSelf());
    // A video closed early must bring the pad back, so that the player can try again.
    ASSERT_TRUE(StepUntil([&] { return pad->GetObject().IsActiveSelf(); }));
    EXPECT_EQ(Builds(), 0);

    pad->FillProgress();
    ASSERT_TRUE(StepUntil([&] { return building->IsBuilt(); }, 15));
    EXPECT_EQ(Builds(), 1);
    EXPECT_THAT(Testing::VideosShown(), testing::ElementsAre("BuildingRV", "BuildingRV"));
}

TEST_F(Buildings, ADamagedSaveIsANewSite) {
    for (const char* text : {"{}", "[1,2", R"({"unlock_status":[7,{"condition_type":"2","is_unlocked":"true"}]})"}) {
        Quillane::FileSaveUtil::Save("Site", text);
        OpenSite(PRICED);
        EXPECT_FALSE(building->IsBuilt()) << text;
        EXPECT_EQ(pad->RemainingCost(), 5) << text;
    }
}

TEST(PurchasableRecord, PutsItsOwnMembersBeforeThoseOfASubclass) {
    struct Record : BuildingBaseData {
        void OnSave(Json& node) const override { node.Set("extra", extra); }
        void OnLoad(const Json& node) override { extra = node["extra"].AsInt(-1); }
        int extra = 7;
    } record;
    EXPECT_EQ(record.Save().ToString(), R"({"is_purchased":"false","remain_cost":"0","extra":"7"})");
    // The cost is saved as text but is read from a number too. The missing extra becomes -1
    // instead of keeping its 7, so the subclass's loading must run even when its member is absent.
    EXPECT_TRUE(record.Init(Json::Parse(R"({"remain_cost":4})")));
    EXPECT_EQ(record.RemainingCost, 4);
    EXPECT_EQ(record.extra, -1);
}

}  // namespace
