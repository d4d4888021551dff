/*
 * Puts the player through walking, biting, being hit, dying and changing its body. Steer holds the
 * stick at a yaw for some seconds, Begin starts over in a fresh arena, and damage in both
 * directions is recorded in `hits`, from which DamageTo picks one victim's share. The expected
 * figures rest on a few shared values: a speed of 8 units a second, 10 health and a bite of 3.
 * Where a test changes a stat through Boost, its numbers are worked out from these.
 */
#include "characters/arena_fixture.h"
#include "characters/model/character_model.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/skinned_renderer.h"
#include "progression/equipment/equipment_manager.h"
#include "session/props/egg.h"

namespace {

using namespace Engine;
using namespace Tarnwick;
using Testing::Arena;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayableCharacterTest : public Testing::ArenaFixture {
protected:
    /// A wall whose face lies along z = 5.
    void RaiseWall(std::string_view moreComponents = {}) {
        // The face follows from the centre at 6 less half the depth of 2. The wall reaches 40
        // units to either side, so sliding along it does not lead round its end.
        Spawn(
            fmt::format("{{layer: Obstacle, components: {{BoxCollider: {{center: [0, 2, 6], size: [80, 4, 2]}}, {}}}}}",
                        moreComponents));
        Step();
    }

    Animator& PlayerAnimator() const { return *Player().Model()->GetComponent<Animator>(); }
};

TEST_F(PlayableCharacterTest, WalksAtFullSpeedHoweverFarTheStickIsPushedAndItsLegsKeepPace) {
    // A tenth of a full push for one second covers the same 8 units as a full push does below.
    Steer(0, 1, 0.1f);
    EXPECT_NEAR(PlayerPosition().z, 8, 0.01f);
    EXPECT_NEAR(PlayerPosition().x, 0, 0.01f);
    const float pace = PlayerAnimator().GetFloat("Pace");

    // At level 15 the speed stays the same, but the leg animation slows by a factor of 1.8, so a
    // pace of 0.9 would drop to 0.5.
    Begin(15);
    Steer(0, 1);
    EXPECT_NEAR(PlayerPosition().z, 8, 0.01f);
    EXPECT_NEAR(PlayerAnimator().GetFloat("Pace"), pace / 1.8f, 0.02f) << "longer legs take fewer steps";
}

TEST_F(PlayableCharacterTest, StopsAtAWallHeadOnAndSlidesAlongItOtherwise) {
    RaiseWall();
    Steer(0, 2);
    // Two seconds would carry it 16 units. It stops half a unit short of the face at 5, without
    // drifting sideways.
    EXPECT_NEAR(PlayerPosition().z, 4.5f, 0.06f);
    EXPECT_NEAR(PlayerPosition().x, 0, 0.01f);

    // The sign makes a walk to the left count as positive. At a yaw of 20 degrees the sideways
    // share of 8 units is just 2.7, so more than 6 means that it slides at nearly full speed. The
    // walks follow on from each other along the same wall.
    for (const float yaw : {20.0f, -45.0f, 75.0f}) {
        const float from = PlayerPosition().x;
        Steer(yaw, 1);
        EXPECT_GT((PlayerPosition().x - from) * glm::sign(yaw), 6) << yaw;
        EXPECT_LT(PlayerPosition().z, 5) << yaw;
    }
}

TEST_F(PlayableCharacterTest, EdgesAlongAWallMetAFewDegreesOffSquare) {
    // The stick straight ahead, into a flat wall turned by a few degrees: it edges towards the side it leans to, faster
    // the more it leans, and never into the wall.
    float lastShift = 0;
    for (const float turn : {1.5f, 3.0f, 5.0f}) {
        for (const float side : {1.0f, -1.0f}) {
            Begin();
            Spawn(
                fmt::format("{{layer: Obstacle, rotation: [0, {}, 0], components: {{BoxCollider: {{center: [0, 2, "
                            "6], size: [80, 4, 2]}}}}}}",
                            side * turn));
            Step();
            Steer(0, 2);
            // A wall turned the other way pushes the other way, so the sign is evened out and a
            // shift to the expected side is positive.
            const float shift = -side * PlayerPosition().x;
            EXPECT_GT(shift, 0.5f) << side * turn;
            if (side > 0) EXPECT_GT(shift, lastShift) << turn;
            if (side > 0) lastShift = shift;
            // Takes the slant of the wall out of z, so one limit fits all turns. At 5 degrees and
            // x = -2 the wall lies 0.17 further off, and z may reach 4.77 instead of 4.6.
            const float depth = PlayerPosition().z + PlayerPosition().x * std::tan(side * turn * Math::DEG_TO_RAD);
            EXPECT_LT(depth, 4.6f) << side * turn;
        }
    }
}

TEST_F(PlayableCharacterTest, GoesRoundAPostOrATreeHeadOn) {
    // The post stands exactly in the way, so neither side is shorter. To pass, the player has to
    // come out beyond its far edge, at 4.3, 5 and 6.5.
    for (const float radius : {0.3f, 1.0f, 2.5f}) {
        Begin();
        Spawn(fmt::format(
            "{{layer: Obstacle, position: [0, 0, 4], components: {{CapsuleCollider: {{radius: {}, height: 8}}}}}}",
            radius));
        Step();
        Steer(0, 2);
        EXPECT_GT(PlayerPosition().z, 4 + radius) << radius;
    }
}

TEST_F(PlayableCharacterTest, NoSteeringGetsItOutOfACrookedPenEvenInSlowFrames) {
    Spawn(
        "{layer: Obstacle, components: {WallCollider: {isClosed: true, points: [[-4, -3], [14, -1], [3, 2], [2, "
        "9]]}}}");
    arena->Boost(EStatType::Move_Speed, 8);
    // A set seed makes the same walk happen in each run, so a failing turn can be repeated.
    RandomStream random(7);
    // At six times the speed of time the player covers far more ground per frame, which makes it
    // easier to skip through a thin wall.
    for (const float timeScale : {1.0f, 6.0f}) {
        Time::SetScale(timeScale);
        for (int turn = 0; turn < 300; ++turn) {
            Steer(random.Range(0.0f, 360.0f), random.Range(0.05f, 0.7f));
            // The rectangle is the box around the pen's corners, from -4 to 14 in x and from -3 to
            // 9 in z. The extra parentheses keep the macro from splitting its argument at the
            // commas inside the braces.
            ASSERT_TRUE((Rect{-4, -3, 18, 12}.Contains({PlayerPosition().x, PlayerPosition().z}))) << turn;
        }
    }
}

TEST_F(PlayableCharacterTest, ALevelGateHaltsItAndNamesTheLevel) {
    RaiseWall("Obstacle: {col: ., id: 5}");
    int requiredLevel = 0;
    Player().OnTriggerObstacleEvent.Add(this, [&](Vector3, int level) { requiredLevel = level; });
    Steer(30, 2);
    // The gate's id is 5 and the level it asks for is 6, one more.
    EXPECT_EQ(requiredLevel, 6);
    EXPECT_NEAR(PlayerPosition().z, 4.2f, 0.15f);
    // Walking straight at 30 degrees up to z = 4.2 gives an x of about 2.4. Sliding for the rest
    // of the two seconds would carry it far past 3.
    EXPECT_LT(PlayerPosition().x, 3) << "it does not slide along a gate";

    Steer(180, 1);
    EXPECT_LT(PlayerPosition().z, 0);
}

TEST_F(PlayableCharacterTest, BitesTheNearestEnemyOnceASwingAtTheClipsBlow) {
    // The farther dummy is added first, so being picked by order of creation would show as a bite
    // on the wrong one.
    const auto& farther = Arena::AddDummy(STURDY, {0, 0, 3.5f});
    const auto& nearer = Arena::AddDummy(STURDY, {3, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return !hits.empty(); }));
    // The first hit has to fall in the middle of the attack clip.
    EXPECT_NEAR(PlayerAnimator().CurrentState().normalizedTime, 0.5f, 0.04f);

    StepSeconds(2);
    // The first bite and three more within two seconds, all on the same target.
    EXPECT_THAT(DamageTo(nearer), ElementsAre(3, 3, 3, 3));
    EXPECT_THAT(DamageTo(farther), IsEmpty());
    EXPECT_GT(Player().GetTransform().Forward().x, 0.99f);
}

TEST_F(PlayableCharacterTest, LeavesAloneWhatIsOutOfReachOrAboveItsLevel) {
    auto& distant = Arena::AddDummy(STURDY, Math::ZERO);
    // Reach is measured to the edge of the body, so the radius is added. It can be asked for once
    // the dummy exists, hence the move afterwards. The second dummy stands well within reach at 2
    // units, and just its detect level spares it.
    distant.GetTransform().SetPosition({0, 0, 2.6f + distant.Radius()});
    *Arena::AddDummy(STURDY, {2, 0, 0}).FindField<int>("_detectLevel") = 2;
    StepSeconds(1.5);
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(PlayableCharacterTest, SeveralStrikesFollowEachOtherAndEndWithTheKill) {
    // Two strikes on top of the usual one would allow three, but the second kills, so the third is
    // dropped. A critical chance of 1 makes every strike critical and raises its damage from 3 to
    // 5.
    arena->Boost(EStatType::Attack_Count, 2);
    arena->Boost(EStatType::Critical_Chance, 1, EStatUnit::Percent);
    int criticals = 0;
    int fightsOver = 0;
    Player().OnCriticalAttackEvent.Add(this, [&] { ++criticals; });
    Player().OnTargetDisabledEvent.Add(this, [&] { ++fightsOver; });

    auto& enemy = Arena::AddDummy(FRAIL, {0, 0, 2});
    StepSeconds(1.5);
    ASSERT_THAT(DamageTo(enemy), ElementsAre(5, 5));
    EXPECT_NEAR(hits[1].time - hits[0].time, 0.1, 0.02);
    EXPECT_TRUE(enemy.IsDie());
    EXPECT_EQ(criticals, 2);
    EXPECT_EQ(fightsOver, 1);
    EXPECT_EQ(Player().Target(), nullptr);
}

TEST_F(PlayableCharacterTest, TheDamageSwitchStopsBlowsBothWays) {
    Arena::AddDummy(STURDY, {0, 0, 2});
    // A few frames let the player take up the fight, so the switch has to stop an attack already
    // under way.
    Step(5);
    CharacterBase::SetCanDamage(false);
    Strike(Player(), 99);
    StepSeconds(1);
    EXPECT_THAT(hits, IsEmpty());

    // The switch is static and shared by all characters. Turning it back on must let the same
    // fight go on.
    CharacterBase::SetCanDamage(true);
    EXPECT_TRUE(StepUntil([&] { return !hits.empty(); }, 1));
}

TEST_F(PlayableCharacterTest, AHitIsReducedFlashesAndHealsSlowly) {
    HPData shown;
    Player().OnChangedHPEvent.Add(this, [&](HPData hp) { shown = hp; });
    const auto glow = [&] { return Player().Model()->SkinRenderer()->SharedMaterial()->GetColor("_EmissionColor"); };

    arena->Boost(EStatType::Damage_Reduction, 0.25f, EStatUnit::Percent);
    Strike(Player(), 7);
    // 7 less a quarter is 5.25, which is rounded up to 6 and leaves 4 of 10 health.
    EXPECT_THAT(DamageTo(Player()), ElementsAre(6));
    EXPECT_EQ(shown.CurrHP, 4);
    EXPECT_GT(glow().r, 0.5f);

    // The first point of health comes back between 4.9 and 5.1 seconds after the hit, and the glow
    // has faded by then.
    StepSeconds(4.9);
    EXPECT_EQ(shown.CurrHP, 4);
    EXPECT_EQ(glow(), Color::Black());
    StepSeconds(0.2);
    EXPECT_EQ(shown.CurrHP, 5);

    // Raising the maximum from 10 to 30 also fills health up. Adding just the 20 to the current 5
    // would give 25.
    arena->Boost(EStatType::MaxHP, 20);
    EXPECT_EQ(shown.CurrHP, 30);
    EXPECT_EQ(shown.MaxHP, 30);
}

TEST_F(PlayableCharacterTest, DiesOnceAndDoesNothingUntilRevived) {
    int deaths = 0;
    Player().OnDieEvent.Add(this, [&] { ++deaths; });
    const auto& enemy = Arena::AddDummy(STURDY, {0, 0, 2});
    Step(5);
    Strike(Player(), 10);
    // The second blow hits a dead player and must not raise the event again.
    Strike(Player(), 10);
    // Six seconds are longer than the healing interval of about five, so health staying at 0 also
    // shows that the dead do not heal.
    Steer(180, 6);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Player().HP(), 0);
    EXPECT_EQ(PlayerPosition(), Math::ZERO);
    EXPECT_THAT(DamageTo(enemy), IsEmpty());

    Player().SetAlive();
    EXPECT_EQ(Player().HP(), 10);
    EXPECT_TRUE(StepUntil([&] { return !DamageTo(enemy).empty(); }, 1));
}

TEST_F(PlayableCharacterTest, ANewBodyTakesOverTheEggAndTheFight) {
    EXPECT_EQ(Player().PullEgg(), nullptr);
    // A Ref turns false once its object is destroyed, which lets the test see that the old body is
    // gone and the egg is not.
    const Ref egg(CreateObject("Egg")->AddComponent<Egg>());
    Player().CarryEgg(egg);
    Arena::AddDummy(STURDY, {0, 0, 2});
    StepSeconds(1);

    const Ref oldModel(Player().Model());
    EquipmentManager::Equip(2);
    // Cleared after the change, so that the bites found below were made with the new body.
    hits.clear();
    StepSeconds(1);
    EXPECT_FALSE(oldModel);
    ASSERT_TRUE(egg);
    EXPECT_TRUE(egg->GetTransform().IsChildOf(Player().Model()->GetTransform()));
    EXPECT_FALSE(hits.empty());

    EXPECT_EQ(Player().PullEgg(), egg.Get());
    EXPECT_EQ(egg->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(Player().IsCarry());
}

TEST_F(PlayableCharacterTest, AttackVariantsAreDrawnByWeightUntilTheLoopIsStopped) {
    CharacterModel& model = *Player().Model();
    std::array<int, 3> counts{};
    for (int i = 0; i < 1000; ++i) {
        model.AnimAttackStart(true);
        // The drawn value is used as an index, and `at` throws if it lies outside 0 to 2.
        ++counts.at(static_cast<std::size_t>(PlayerAnimator().GetFloat("AttackValue")));
    }
    // Weights of 6 to 1 for the first and last variant leave about 300 draws for the middle one.
    // Chance alone moves the first count by about 15 and the last by about 10, so the margins are
    // some four times that.
    EXPECT_NEAR(counts[0], 600, 60);
    EXPECT_NEAR(counts[2], 100, 40);

    model.AnimAttackStop();
    // No draw gives -1, so a value still at -1 after the clip's end means that no new variant was
    // drawn.
    PlayerAnimator().SetFloat("AttackValue", -1);
    model.OnTriggerAttackDone();
    EXPECT_EQ(PlayerAnimator().GetFloat("AttackValue"), -1);
}

}  // namespace
