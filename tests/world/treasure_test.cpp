/*
 * Plays the life of treasure boxes in a small scene: how they appear, open when the player stands
 * by them, pay out, expire and get pointed at. Start writes the tables, starts the app, spawns the
 * scene and hands its player, views and joystick callback to TreasureBoxManager, so it comes
 * before any drop. The tests then move the player, let time run and watch the amber, the popup and
 * Ref handles, which turn empty once their box is gone. Drawing by weight and the badge text are
 * checked without a scene.
 */
#include <map>

#include "characters/character_base.h"
#include "engine/ui/label.h"
#include "session/economy/currency_manager.h"
#include "session/screen_manager.h"
#include "support/stand_ins.h"
#include "world/treasure/treasure_box_draws.h"
#include "world/treasure/treasure_box_indicator_view.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/treasure/treasure_box_object.h"
#include "world/treasure/treasure_box_popup_view.h"
#include "world_fixture.h"

namespace {

using namespace Engine;
using namespace Tarnwick;

// Each is a box's id and the enemy that drops it.
constexpr int PLAIN = 1, OTHER = 2, NO_EXTRA = 3, BAD_EXTRA = 4, FIELD = 5, HIDDEN = 6;
constexpr int ALIVE_TIME = 6;
// AWAY is where the player starts. HIDING_PLACE and CLEARING repeat positions written in the scene
// text of Start, so change both together.
constexpr Vector3 HERE{20, 0, 0}, THERE{40, 0, 0}, AWAY{0, 0, -50}, HIDING_PLACE{0, 0, 30}, CLEARING{-30, 0, 0};

class Treasure : public Testing::WorldFixture {
protected:
    // Called by the tests rather than from SetUp, so that they can first store a save or announce
    // an error, and can call it again after a restart. A field chance of 0 makes the draws fail.
    void Start(int fieldChance = 101, int fieldCoolTime = 2) {
        WriteTable("TreasureBoxData", {"id", "base_reward_group", "ex_reward_group", "box_visual_category"},
                   {{PLAIN, 1, 2, 1},
                    {OTHER, 1, 2, 1},
                    {NO_EXTRA, 1, -1, 1},
                    {BAD_EXTRA, 1, 99, 1},
                    {FIELD, 1, 2, 1},
                    {HIDDEN, 1, -1, 2}});
        // The extra reward replaces the base one: 100 amber without the video, 300 with it, hence
        // "x3". NO_EXTRA names no group with its -1, and BAD_EXTRA names group 99, which has no
        // row.
        WriteTable("TreasureBoxRewardData",
                   {"id", "reward_group_id", "reward_type", "item_id", "reward_value", "base_reward_id"},
                   {{1, 1, 1, 2, 100, -1}, {2, 2, 1, 2, 300, 1}});
        std::vector<std::vector<Json>> rules{{HIDDEN, 3, 0, std::to_string(HIDDEN), "1", 101, 0, -1}};
        for (int id : {PLAIN, OTHER, NO_EXTRA, BAD_EXTRA}) {
            // The condition parameter equals the box id, so Drop can ask for a certain box by
            // passing its id.
            rules.push_back({id, 2, id, std::to_string(id), "1", 101, 0, ALIVE_TIME});
        }
        WriteTable("CreateTreasureBoxData",
                   {"id", "condition_type", "condition_param", "box_ids", "box_probs", "regen_prob", "cool_time",
                    "alive_time"},
                   rules);
        WriteTable("CreateFieldTreasureBoxData",
                   {"id", "level_min", "level_max", "exp_min", "exp_max", "regen_prob", "cool_time", "alive_time",
                    "point_list", "point_probs", "box_list", "box_probs"},
                   {{1, 1, 1, 0, 100, fieldChance, fieldCoolTime, ALIVE_TIME, "1", "1", std::to_string(FIELD), "1"}});
        StartApp();

        SceneObject& scene = Spawn(R"(
            name: Scene
            children:
              - {name: Player, layer: Player, position: [0, 0, -50], components: {SphereCollider: {}}}
              - {name: Camera, position: [0, 30, 0], rotation: [90, 0, 0], components: {Camera: {}}}
              - name: Screen
                components: {Canvas: {}}
                children: [{name: Indicator, from: UI/TreasureBoxIndicatorView}, {name: Popup, from: UI/TreasureBoxPopupView}]
              - position: [0, 0, 30]
                components: {TreasureBoxPos: {}, TreasureBoxPosParents: {_conditionType: Hidden, _treasureBoxParents: [.]}}
              - position: [-30, 0, 0]
                components: {TreasureBoxPos: {}, TreasureBoxPosParents: {_conditionType: Field, _treasureBoxParents: [.]}})");
        Step();
        player = &scene.Find("Player")->GetTransform();
        indicator = scene.GetComponentInChildren<TreasureBoxIndicatorView>();
        indicator->Init(&scene.Find("Screen")->GetRectTransform());
        TreasureBoxManager::SetInitData(scene.GetComponentInChildren<TreasureBoxPopupView>(), indicator, player,
                                        [this](bool isOn) { isJoystickOn = isOn; });
        TreasureBoxManager::SetBoxSize(3);
    }

    static Ref<TreasureBoxObject> Drop(int id, Vector3 position) {
        TreasureBoxManager::RegenTreasureBox(EConditionType::BossKill, position, id);
        return TreasureBoxManager::TryGetTreasureBoxObj(EConditionType::BossKill, id);
    }

    void Stand(Vector3 position, double seconds) {
        player->SetPosition(position);
        StepSeconds(seconds);
    }

    // The gauge fills within 2.7 seconds. A failed assertion here ends only this helper, and the
    // calling test runs on.
    void OpenPopupAt(Vector3 position) {
        Stand(position, 2.7);
        ASSERT_TRUE(IsPopupShown());
    }

    static bool IsPopupShown() { return IsShown("Scene/Screen/Popup"); }
    static int Amber() { return CurrencyManager::GetCurrencyAmount(ECurrencyType::Amber); }
    static int BoxCount() { return static_cast<int>(Scene::FindAll<TreasureBoxObject>().size()); }

    Ref<Transform> player;
    Ref<TreasureBoxIndicatorView> indicator;
    bool isJoystickOn = true;
};

TEST_F(Treasure, ThePopupPausesTheFightAndPaysWhatWasChosen) {
    Start();
    const struct {
        const char* button;
        std::optional<Testing::EVideo> video;
        int amber;
    } cases[] = {
        {"BTN_SkipRv", {}, 100},
        {"BTN_PlayRv", Testing::EVideo::Watched, 300},
        {"BTN_PlayRv", Testing::EVideo::ClosedEarly, 0},
    };
    for (const auto& c : cases) {
        const int before = Amber();
        const Ref box = Drop(PLAIN, HERE);
        OpenPopupAt(HERE);
        // The box would expire in this time if the open popup did not hold its timer.
        StepSeconds(ALIVE_TIME);
        EXPECT_FALSE(isJoystickOn);
        EXPECT_FALSE(CharacterBase::CanDamage());
        EXPECT_EQ(Scene::Find("Scene")->FindDescendant("TMP_Claim")->GetComponent<Label>()->GetText(), "CLAIM x3");

        // The outcome must be set before the press that starts the video.
        if (c.video) Testing::ScriptVideo(*c.video);
        finger.Press(c.button);
        ASSERT_TRUE(StepUntil([&] { return !box; }));
        EXPECT_EQ(Amber() - before, c.amber);
        EXPECT_TRUE(isJoystickOn);
        EXPECT_TRUE(CharacterBase::CanDamage());
    }
    const auto events = Testing::AnalyticsEvents("TreasureBox_STATUS");
    ASSERT_EQ(events.size(), 3u);
    // The third box is the one whose video was closed early. It still reports acceptStatus 1,
    // though it paid nothing.
    EXPECT_EQ(events[2]["box_type"].AsText(), "BossKill");
    EXPECT_EQ(events[2]["field_box_open"].AsInt(), 3);
    EXPECT_EQ(events[2]["acceptStatus"].AsInt(), 1);
}

TEST_F(Treasure, LeavingResetsTheGaugeAndAPresentationKeepsBoxesShut) {
    Start();
    const Ref box = Drop(PLAIN, HERE);
    Stand(HERE, 0.7);
    Stand(AWAY, 0.1);
    Stand(HERE, 0.7);
    // The player stays beside the box long enough to fill the gauge, so only the reserved
    // presentation keeps it shut. That the box then expires shows that its timer runs again.
    ScreenManager::ReserveDirecting([](auto) {});
    EXPECT_TRUE(StepUntil([&] { return !box; }, ALIVE_TIME + 1)) << "An interrupted opening must let go of the timer.";
    EXPECT_FALSE(IsPopupShown());
}

TEST_F(Treasure, ABoxWithoutAnOfferPaysItsBaseAndLeavesTheGamePlayable) {
    ExpectError("99");
    Start();
    for (int id : {NO_EXTRA, BAD_EXTRA}) {
        const int before = Amber();
        const Ref box = Drop(id, HERE);
        // With no extra to offer, the full gauge pays the base at once and no popup appears.
        Stand(HERE, 2.8);
        EXPECT_FALSE(box);
        EXPECT_EQ(Amber() - before, 100);
        EXPECT_TRUE(CharacterBase::CanDamage());
        EXPECT_FALSE(IsPopupShown());
    }
}

TEST_F(Treasure, AnOpenedBoxLeavesNoTimerBehindForItsSuccessor) {
    Start();
    Drop(NO_EXTRA, HERE);
    Stand(HERE, 3);
    const Ref successor = Drop(NO_EXTRA, THERE);
    // Both boxes have the same id. A timer left by the first would fire 6 seconds after its drop,
    // 3 seconds into the successor's life, and take the successor with it. THERE is 20 units from
    // the player, so the successor can go only by expiring.
    StepSeconds(ALIVE_TIME - 0.5);
    EXPECT_TRUE(successor);
    StepSeconds(1);
    EXPECT_FALSE(successor);
}

TEST_F(Treasure, OtherBoxesComeAndGoWithoutDisturbingThePopup) {
    Start();
    const Ref opened = Drop(PLAIN, HERE);
    const Ref neighbour = Drop(OTHER, HERE + Vector3(5, 0, 0));
    // The player walks past the neighbour, 3 units off, then stands 2.5 units from both boxes, and
    // ends at the one to open.
    Stand(HERE + Vector3(8, 0, 0), 0.1);
    Stand(HERE + Vector3(2.5f, 0, 0), 0.1);
    OpenPopupAt(HERE);
    StepSeconds(ALIVE_TIME + 1);
    EXPECT_FALSE(neighbour);
    EXPECT_TRUE(opened);
    // The neighbour's expiry must not end the pause that belongs to the open popup.
    EXPECT_FALSE(CharacterBase::CanDamage());

    TreasureBoxManager::AllClearCheat();
    EXPECT_FALSE(IsPopupShown());
    EXPECT_TRUE(isJoystickOn);
    EXPECT_TRUE(CharacterBase::CanDamage());

    // Nor does a box that goes away switch on what another screen has switched off.
    CharacterBase::SetCanDamage(false);
    Drop(OTHER, THERE);
    StepSeconds(ALIVE_TIME + 1);
    EXPECT_FALSE(CharacterBase::CanDamage());
}

TEST_F(Treasure, AHiddenBoxPaysOnceForGood) {
    // An unreadable record must neither stop the start nor count the box as opened.
    Quillane::FileSaveUtil::Save("treasurebox saveData", R"({"KEY_OPENED_BOX":"damaged"})");
    Start();
    TreasureBoxManager::RegenTreasureBox(EConditionType::Hidden, {}, 0);
    Stand(HIDING_PLACE, 3);
    EXPECT_EQ(Amber(), 100);
    EXPECT_EQ(Quillane::FileSaveUtil::Load("treasurebox saveData"), R"({"KEY_OPENED_BOX":[{"6":"True"}]})");

    // The save outlives the restart, so the opened box is not made again. The cheat makes it
    // regardless.
    KillAndRestart();
    Start();
    TreasureBoxManager::RegenTreasureBox(EConditionType::Hidden, {}, 0);
    EXPECT_EQ(BoxCount(), 0);
    TreasureBoxManager::CreateCheat_HiddenBox();
    EXPECT_EQ(BoxCount(), 1);
}

TEST_F(Treasure, FieldBoxesFollowOneAnotherWhetherOpenedOrNot) {
    Start();
    TreasureBoxManager::RegenTreasureBox(EConditionType::Field, {}, 0);
    StepSeconds(1.9);
    EXPECT_EQ(BoxCount(), 0);
    ASSERT_TRUE(StepUntil([] { return BoxCount() == 1; }, 0.3));
    // The player is still at AWAY, so this box expires unopened and pays nothing. The cool time of
    // 2 seconds starts anew when a box goes.
    ASSERT_TRUE(StepUntil([] { return BoxCount() == 0; }, ALIVE_TIME + 2));
    ASSERT_TRUE(StepUntil([] { return BoxCount() == 1; }, 2.3));
    EXPECT_EQ(Amber(), 0);

    OpenPopupAt(CLEARING);
    finger.Press("BTN_SkipRv");
    ASSERT_TRUE(StepUntil([] { return BoxCount() == 0; }, 2));
    EXPECT_TRUE(StepUntil([] { return BoxCount() == 1; }, 2.3));
}

TEST_F(Treasure, AFieldDrawThatAlwaysFailsDoesNotHangTheGame) {
    // With no cool time between failed draws, a retry loop within one frame would never return.
    Start(0, 0);
    TreasureBoxManager::RegenTreasureBox(EConditionType::Field, {}, 0);
    StepSeconds(3);
    EXPECT_EQ(BoxCount(), 0);
}

TEST_F(Treasure, TheIndicatorPointsAtTheNearestBoxOutOfSight) {
    Start();
    TreasureBoxManager::RegenTreasureBox(EConditionType::Hidden, {}, 0);
    TreasureBoxManager::SetIndicatorActivation(true);
    // The hidden box is as far from the camera as OTHER will be, on the opposite side, yet it gets
    // no pointer.
    EXPECT_FALSE(IsShown("Scene/Screen/Indicator"));

    Drop(PLAIN, THERE);
    Drop(OTHER, {0, 0, -30});
    EXPECT_TRUE(IsShown("Scene/Screen/Indicator"));
    // From z = -50, OTHER is 20 units away and THERE about 64, so the icon sits low, at y = -640.
    EXPECT_NEAR(indicator->IndicatorIconRect()->AnchoredPosition().y, 320 - 960, 1);

    // Now THERE is 10 units away and OTHER about 42, so the icon moves to the right, at x = 435.
    Stand({30, 0, 0}, 1.6);
    EXPECT_NEAR(indicator->IndicatorIconRect()->AnchoredPosition().x, 540 - 105, 1);
    // With the nearest box in view the indicator hides, although OTHER is still out of sight.
    Scene::Find("Scene/Camera")->GetTransform().SetPosition(THERE + Vector3(0, 30, 0));
    Step();
    EXPECT_FALSE(IsShown("Scene/Screen/Indicator"));
}

TEST_F(Treasure, DrawsFollowTheirWeights) {
    using namespace TreasureBoxDraws;
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[GetRandomIndex("7,8,9", "3,0,1")];
    EXPECT_EQ(counts.size(), 2u);
    // 7 has weight 3 of 4, so 3000 of 4000 draws are expected. The margin of 120 is over four
    // standard deviations, about 27 each. Weight 0 is never drawn, hence two distinct results.
    EXPECT_NEAR(counts[7], 3000, 120);
    EXPECT_EQ(GetRandomIndex("7,8", "0,0"), NOTHING);
    ExpectError("ids와 probs");
    EXPECT_EQ(GetRandomIndex("7,8", "1"), NOTHING);
}

TEST(TreasureBadge, NamesAMultipleOrADifference) {
    // 500 is a whole multiple of 100 and shows "x5"; 150 is not, so the difference shows. A base
    // of 0 cannot be divided by and gives "+7", or "x0" when both are 0.
    const std::tuple<int, int, const char*> cases[] = {{100, 500, "x5"}, {100, 150, "+50"}, {0, 7, "+7"}, {0, 0, "x0"}};
    for (const auto& [base, extra, text] : cases) {
        EXPECT_EQ(TreasureBoxPopupView::GetText_AmountDifference(base, extra), text);
    }
}

}  // namespace
