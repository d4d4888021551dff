/*
 * Checks what lies or flies about in the arena: dropped currency, the pads that take it as
 * payment, and bullets. Emit throws out pieces, which the player draws in when it is near and has
 * room; LayPad sets the wallet and lays a pad under the player; Shoot takes a bullet from the
 * pool. Drops are reused as well, so the tests also look at whether a returned piece is switched
 * off and reset. Results are read from UserData, the wallet or `hits` after stepping the game.
 */
#include "characters/arena_fixture.h"
#include "characters/items/drop_item_emitter.h"
#include "characters/items/item.h"
#include "characters/items/projectile.h"
#include "data/kinds/drop_item_info.h"
#include "session/economy/currency_manager.h"
#include "session/pools/ingame_object_pool.h"
#include "session/progress/user_data.h"
#include "world/buildings/purchase_place.h"

namespace {

using namespace Engine;
using namespace Tarnwick;
using Testing::Arena;
using testing::ElementsAre;
using testing::IsEmpty;

// Pieces at NEAR are drawn in by a player at its starting place, those at FAR are out of its
// reach.
constexpr Vector3 NEAR{0, 1, 2};
constexpr Vector3 FAR{30, 1, 0};

class ItemsTest : public Testing::ArenaFixture {
protected:
    // `total` is the worth of the whole drop and `pieces` the number of objects sharing it. The
    // default lifetime lets them sink after a while, -1 makes them last.
    static void Emit(EDropItemType type, int total, int pieces, Vector3 center, float lifeTime = 0) {
        DropItemEmitter::EmitItemAsCornShape({type, total, {{type, EDropItemSize::Small, pieces}}}, center, 8,
                                             lifeTime);
    }

    static Projectile& Shoot(Vector3 from, Vector3 at, std::string_view layer) {
        // A cast to a reference throws on a wrong type, so an unexpected pool object ends the test
        // here.
        auto& bullet = dynamic_cast<Projectile&>(*IngameObjectPool::Get(EIngameObjectType::Pool_Bullet));
        bullet.GetTransform().SetPosition(from);
        // The 4 is the damage that a victim is expected to take.
        bullet.SetShootInfo(at, 4, Layers::Mask({layer}), nullptr);
        return bullet;
    }

    /// A pad under the dinosaur's feet that asks for meat.
    PurchasePlace& LayPad(int price, int wallet) {
        // Adding the difference sets the balance whatever it was before: with 500 held and 123
        // wanted, -377 is added.
        CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, wallet - Wallet());
        auto& pad = Spawn<PurchasePlace>("{from: World/Buildings/Site, components: {BuildingBase: ~}}");
        pad.GetObject().SetActive(true);
        pad.Init("Icons/Meat", static_cast<int>(EBuildingCostType::Currency), static_cast<int>(ECurrencyType::Meat),
                 price);
        return pad;
    }

    static int Wallet() { return CurrencyManager::GetCurrencyAmount(ECurrencyType::Meat); }
};

TEST_F(ItemsTest, ATotalIsSharedOutAndOnlyMeatEarnsTheBonus) {
    struct Case {
        EDropItemType type;
        float meatStat;
        std::vector<int> values;
    };
    // At a stat of 1.2 meat comes to 4 + 4 + 3 = 11 instead of 10, while amber under the same stat
    // stays at 10.
    for (const Case& test : {Case{EDropItemType::Meat, 1, {4, 3, 3}}, Case{EDropItemType::Meat, 1.2f, {4, 4, 3}},
                             Case{EDropItemType::Amber, 1.2f, {4, 3, 3}}}) {
        // The stat is captured by copy, because the callback stays installed after the loop and
        // its case are gone.
        DropItemEmitter::SetOnGetStat([stat = test.meatStat] { return stat; });
        Emit(test.type, 10, 3, FAR);
        std::vector<int> values;
        for (DropItem* piece : Arena::Drops()) {
            values.push_back(piece->CurrencyValue());
            // Sending the piece back clears the ground for the next case and resets its worth to
            // 1.
            piece->ReturnForced();
            EXPECT_EQ(piece->CurrencyValue(), 1);
        }
        EXPECT_THAT(values, testing::UnorderedElementsAreArray(test.values));
    }

    // The error has to be announced before the call that raises it. With no pieces to share the
    // total, nothing may appear.
    ExpectError("Total item count is less than 1");
    Emit(EDropItemType::Meat, 10, 0, FAR);
    EXPECT_THAT(Arena::Drops(), IsEmpty());
}

TEST_F(ItemsTest, ADropBurstsBouncesAndComesToRest) {
    Emit(EDropItemType::Meat, 1, 1, FAR);
    const DropItem& piece = *Arena::Drops().at(0);
    const auto height = [&] { return piece.GetTransform().Position().y; };
    EXPECT_TRUE(StepUntil([&] { return height() > 4; }, 1));
    // A piece can be absorbed from its landing on, so the upward speed looked for next belongs to
    // the bounce and not to the first throw.
    ASSERT_TRUE(StepUntil([&] { return piece.CanAbsorb(); }, 2));
    EXPECT_TRUE(StepUntil([&] { return piece.GetComponent<RigidBody>()->Velocity().y > 1; }, 0.3));
    EXPECT_TRUE(StepUntil([&] { return piece.GetComponent<RigidBody>()->IsSleeping(); }, 5));
    EXPECT_NEAR(height(), 0.45f, 0.2f);
}

TEST_F(ItemsTest, APieceIsDrawnInOnceItHasLandedAndCountsAsItSetsOff) {
    Emit(EDropItemType::Meat, 3, 1, NEAR);
    const DropItem& piece = *Arena::Drops().at(0);
    StepSeconds(0.8);
    EXPECT_EQ(UserData::MeatAbsorbed(), 0);

    ASSERT_TRUE(StepUntil([] { return UserData::MeatAbsorbed() == 3; }, 1));
    // The worth is booked while the piece is still on its way and visible.
    EXPECT_TRUE(piece.GetObject().IsActiveSelf());
    // The player walks off meanwhile, so the piece has to catch up with it.
    Steer(90, 0.6);
    EXPECT_FALSE(piece.GetObject().IsActiveSelf());
    EXPECT_EQ(piece.GetTransform().LocalScale(), Math::ONE);

    // The reused piece adds its new worth of 1 to the earlier 3. Had it kept its old worth, the
    // sum would be 6 instead of 4.
    Emit(EDropItemType::Meat, 1, 1, PlayerPosition() + NEAR);
    ASSERT_EQ(Arena::Drops().at(0), &piece);
    EXPECT_TRUE(StepUntil([] { return UserData::MeatAbsorbed() == 4; }, 2)) << "the same piece serves again";
}

TEST_F(ItemsTest, MeatStaysWhenTheCargoIsFullUntilThereIsRoom) {
    Emit(EDropItemType::Meat, 8, 8, NEAR);
    Emit(EDropItemType::Amber, 2, 2, NEAR);
    StepSeconds(3);
    // The cargo holds 5 of the 8 pieces of meat. Amber takes up none of that room, so 3 of the 10
    // pieces remain.
    EXPECT_EQ(UserData::MeatAbsorbed(), 5);
    EXPECT_EQ(UserData::AmberAbsorbed(), 2);
    EXPECT_EQ(Arena::Drops().size(), 3u);

    arena->Boost(EStatType::Capacity, 5);
    StepSeconds(1);
    EXPECT_EQ(UserData::MeatAbsorbed(), 8);
}

TEST_F(ItemsTest, WhatNobodyTakesSinksUnlessItIsToLast) {
    Emit(EDropItemType::Meat, 1, 1, FAR);
    const DropItem& meat = *Arena::Drops().at(0);
    // Negating FAR also turns its height to -1, and two units up make it (-30, 1, 0): the same
    // height on the opposite side.
    Emit(EDropItemType::Meat, 1, 1, -FAR + 2.0f * Math::UP, -1);
    // A piece in the air cannot be absorbed either, so it is given time to land. Otherwise the
    // next wait would end at once.
    StepSeconds(3);
    ASSERT_TRUE(StepUntil([&] { return !meat.CanAbsorb(); }, 60));

    // The player now stands right where the piece is sinking, and still must not get it.
    Player().GetTransform().SetPosition(Math::Flat(meat.GetTransform().Position()));
    StepSeconds(0.9);
    EXPECT_LT(meat.GetTransform().Position().y, 0);
    StepSeconds(5);
    EXPECT_EQ(UserData::MeatAbsorbed(), 0);
    ASSERT_EQ(Arena::Drops().size(), 1u);
    EXPECT_TRUE(Arena::Drops()[0]->CanAbsorb());
}

TEST_F(ItemsTest, APadIsPaidOnlyWhileStandingStillAndEverFaster) {
    LayPad(100000, 100000);
    // The pauses add up to 3.2 seconds, but a single frame of walking starts the wait anew, so
    // nothing is paid. The four directions cancel out and keep the player on the pad.
    for (int shuffle = 0; shuffle < 8; ++shuffle) {
        Steer(shuffle * 90.0f, 1.0 / 60);
        StepSeconds(0.4);
    }
    EXPECT_EQ(Wallet(), 100000);

    std::vector<int> payments;
    int before = Wallet();
    // The listener is told the new balance, so a payment is the difference from the one before.
    CurrencyManager::AddOnChangeListener(ECurrencyType::Meat, {this, [&](ECurrencyType, int balance) {
                                                                   payments.push_back(before - balance);
                                                                   before = balance;
                                                               }});
    StepSeconds(4);
    EXPECT_EQ(payments.at(20), 1);
    EXPECT_EQ(payments.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(payments));

    payments.clear();
    // One frame of walking is enough to bring the payments down from 100 to 1 again.
    Steer(0, 1.0 / 60);
    StepSeconds(0.7);
    EXPECT_EQ(payments.at(0), 1);
}

TEST_F(ItemsTest, APadTakesNoMoreThanItsPriceOrTheWallet) {
    // The four cases end with 497, 4223, 0 and 0 in the wallet, and the first two are bought. At
    // 777 the growing payments have to be cut to what is still owed.
    for (const auto& [price, wallet] :
         {std::pair(3, 500), std::pair(777, 5000), std::pair(500, 123), std::pair(9, 0)}) {
        Begin();
        bool isBought = false;
        LayPad(price, wallet).OnPurchased.Add(this, [&] { isBought = true; });
        // Checked frame by frame, so that taking too much shows even if it were given back later.
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            ASSERT_GE(Wallet(), std::max(0, wallet - price)) << price;
        }
        EXPECT_EQ(Wallet(), std::max(0, wallet - price));
        EXPECT_EQ(isBought, wallet >= price);
        EXPECT_THAT(Arena::Drops(), IsEmpty());
        EXPECT_EQ(UserData::MeatAbsorbed(), 0) << "what it pays is not picked up again";
    }
}

TEST_F(ItemsTest, ABulletHitsTheFirstLivingCharacterOfItsLayers) {
    // Switched off so that the player's own bites do not mix into `hits`.
    Player().SetEnabled(false);
    auto& dead = Arena::AddDummy(FRAIL, {0, 0, 10});
    const auto& first = Arena::AddDummy(STURDY, {0, 0, 15});
    Arena::AddDummy(STURDY, {0, 0, 16});
    // The corpse lies nearest in the line of fire, and its own damage is cleared from the record
    // before the shot.
    Strike(dead, 99);
    hits.clear();

    const Projectile& bullet = Shoot({0, 1, -5}, {0, 0, 20}, "Enemy");
    StepSeconds(1);
    EXPECT_THAT(DamageTo(first), ElementsAre(4));
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_FALSE(bullet.GetObject().IsActiveSelf());
}

TEST_F(ItemsTest, ABulletThatMissesEndsInTheGroundOrAfterFiveSeconds) {
    const SceneObject& falling = Shoot({10, 6, 0}, {20, 0, 0}, "Enemy").GetObject();
    const SceneObject& level = Shoot({10, 1, 0}, {20, 0, 0}, "Enemy").GetObject();
    StepSeconds(0.5);
    // From a height of 6 the bullet meets the ground within half a second. The one fired from a
    // height of 1 at a point on the ground flies level and is still there after 4.9 seconds, but
    // gone after 5.1.
    EXPECT_FALSE(falling.IsActiveSelf());
    StepSeconds(4.4);
    EXPECT_TRUE(level.IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(level.IsActiveSelf());
}

}  // namespace
