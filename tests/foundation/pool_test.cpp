/*
 * Exercises the object pool: copies made ahead, handed out last in first out, taken back, resized
 * and cleared. Each copy writes down the hooks the pool calls on it, so a test can compare the
 * whole history as one string. Every test gets a new pool of three copies, numbered in the order
 * they were made.
 */
#include "foundation/pools/object_pool.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using testing::ElementsAre;

/// Notes its hooks, and can act when it is hidden.
class PooledCoin : public Engine::Component, public IPoolObject {
public:
    void OnGenerate() override { hooks += "generate "; }
    // Does not hide the object, so the hiding that the tests see is done by the pool.
    void OnReturn() override { hooks += "return "; }

    void OnGet() override {
        hooks += "get ";
        GetObject().SetActive(true);
    }

    void OnTerminate() override {
        hooks += "terminate ";
        if (isFaulty) {
            throw std::runtime_error("faulty coin");
        }
    }

    std::string hooks;
    std::function<void()> onHidden;
    bool isFaulty = false;
    int value = 0;

private:
    void OnDisable() override {
        // The action is taken out before it runs, so hiding the coin again from inside it does not
        // start it a second time.
        if (const auto action = std::exchange(onHidden, nullptr)) {
            action();
        }
    }

    ENGINE_COMPONENT(PooledCoin, Engine::Component)
};

ENGINE_REGISTER(PooledCoin)

class PoolTest : public Testing::EngineFixture {
protected:
    Engine::Transform& shelf = Spawn("name: Shelf").GetTransform();
    PooledCoin& origin = Spawn<PooledCoin>("{name: Coin, components: {PooledCoin: {}}}");
    int made = 0;
    // Must stay below the members it uses: the pool makes its three copies while it is being
    // constructed, and the callback already counts in made.
    ObjectPool<PooledCoin> pool{&origin, &shelf, [this](PooledCoin& coin) { coin.value = ++made; }, 3};
};

TEST_F(PoolTest, StartsFullOfHiddenCopiesAndGrowsOnlyWhenAllowed) {
    ASSERT_EQ(pool.InactiveCount(), 3);
    for (const PooledCoin* coin : pool.GetInactives()) {
        EXPECT_EQ(coin->hooks, "generate return ");
        EXPECT_FALSE(coin->GetObject().IsActiveSelf());
        EXPECT_EQ(coin->GetObject().Path(), "Shelf/Coin");
    }
    for (const int value : {3, 2, 1}) {
        EXPECT_EQ(pool.Get()->value, value);
    }
    EXPECT_EQ(pool.Get(false), nullptr);
    // A copy made on demand goes straight out and never passes through a return.
    EXPECT_EQ(pool.Get()->hooks, "generate get ");
    EXPECT_EQ(pool.Capacity(), 4);
}

TEST_F(PoolTest, HandsOutTheLastReturnedAndIgnoresWhatIsNotOut) {
    PooledCoin* const a = pool.Get();
    PooledCoin* const b = pool.Get();
    a->OwnPool()->Return(a);
    pool.Return(b);
    // In turn: already returned, the template itself, another type of object, and nothing at all.
    // None of them may enter the pool.
    for (Engine::Object* stranger : std::initializer_list<Engine::Object*>{a, &origin, &shelf, nullptr}) {
        pool.Return(stranger);
    }
    EXPECT_FALSE(pool.Contains(&origin));
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);

    pool.ReturnAll();
    // Sorts by falling value, which leaves 1 at the end, where Get takes from.
    pool.SortInactives([](PooledCoin& x, PooledCoin& y) { return y.value - x.value; });
    EXPECT_EQ(pool.Get()->value, 1);
}

TEST_F(PoolTest, ResizeAndPrepareKeepWithinTheCapacity) {
    // A list of its own, which still names the copies after the pool has dropped them.
    const std::vector<PooledCoin*> coins = pool.CloneInactives();
    pool.Get();
    pool.Resize(0);
    EXPECT_EQ(pool.Capacity(), 3);
    // One copy is out, so a capacity of 2 leaves room for one inactive copy and the other is
    // terminated.
    pool.Resize(2, true);
    EXPECT_THAT(pool.CloneInactives(), ElementsAre(coins[0]));
    EXPECT_EQ(coins[1]->hooks, "generate return terminate ");
    EXPECT_FALSE(coins[1]->OwnPool());

    pool.Resize(3);
    // Two more copies would make four, above the capacity of 3. Without leave to grow, none is
    // made at all.
    pool.Prepare(2, false);
    EXPECT_EQ(pool.Count(), 2);
    pool.Prepare(2);
    EXPECT_EQ(pool.Capacity(), 5);
    EXPECT_EQ(pool.Count(), 4);

    // Adding this to the current count would overflow an int, so the request must be refused
    // before the capacity changes.
    pool.Prepare(std::numeric_limits<int>::max());
    EXPECT_EQ(CountLogLines("Resize : capacity greater than Limit("), 1);
    EXPECT_EQ(pool.Capacity(), 5);
    EXPECT_THROW(pool.Resize(-1), std::out_of_range);
    EXPECT_EQ(UntypedPool::GetOptimalCapacity(1025), 2048);
    // The next power of two would be 2^31, which an int cannot hold, so the result stops at Limit.
    EXPECT_EQ(UntypedPool::GetOptimalCapacity((1 << 30) + 1), UntypedPool::Limit);
}

TEST_F(PoolTest, HidingAnItemMayReturnItemsDuringReturnAll) {
    PooledCoin* const a = pool.Get();
    PooledCoin* const b = pool.Get();
    // Runs in the middle of ReturnAll, while a is being hidden and b may still be waiting. Both
    // must end up in the pool once, with a single further return noted for b.
    a->onHidden = [&] {
        pool.Return(a);
        pool.Return(b);
    };
    pool.ReturnAll();
    EXPECT_EQ(pool.InactiveCount(), 3);
    EXPECT_EQ(b->hooks, "generate return get return ");
}

TEST_F(PoolTest, ClearDestroysEveryItemThoughAHookThrows) {
    PooledCoin* const out = pool.Get();
    out->isFaulty = true;
    ExpectError("faulty coin");
    pool.Clear();
    EXPECT_EQ(out->hooks, "generate return get return terminate ");
    // Destroyed copies leave the shelf with the next step; their hooks could still be read before
    // it.
    Step();
    EXPECT_TRUE(shelf.Children().empty());
    EXPECT_EQ(pool.EmptyCount(), 3);
}

TEST_F(PoolTest, ItemsDestroyedBehindItsBackAreReplaced) {
    pool.Get();
    for (const Engine::Transform* item : shelf.Children()) {
        Engine::Destroy(&item->GetObject());
    }
    Step();
    pool.ReturnAll();
    // The dead copies no longer count, so there is room below the capacity. Passing false forbids
    // growing, not filling that room, and the new copy is the fourth one made.
    EXPECT_EQ(pool.Get(false)->value, 4);
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(PoolTest, NeedsAGeneratorAndSurvivesOneThatFails) {
    const auto ignore = [](PooledCoin&) {};
    EXPECT_THROW(PoolBase<PooledCoin>(nullptr, nullptr, ignore, 0), std::invalid_argument);
    ExpectError("no coins");
    // The generator already fails inside the constructor, which has to log it and still leave a
    // usable, empty pool.
    PoolBase<PooledCoin> failing(
        nullptr, [](PooledCoin*) -> PooledCoin* { throw std::runtime_error("no coins"); }, ignore, 2);
    EXPECT_EQ(failing.Get(), nullptr);
    EXPECT_EQ(failing.Count(), 0);
}

}  // namespace
}  // namespace Quillane
