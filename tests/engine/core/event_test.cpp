/*
 * Tests Event and Query with small counters as listeners: how handlers are matched, what happens
 * when the list changes during a raise, and which answer a query returns.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Derives from Object, which is what lets an event notice that a listener has been destroyed.
struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
    int Total() const { return total; }

    int total = 0;
};

TEST(EventTest, HandlersAreRecognisedByObjectAndMethod) {
    Event<int> event;
    Counter a, b;
    event.Add(&a, &Counter::Add);
    event.Add(&a, &Counter::Add);
    event.Add(&a, &Counter::Tick);
    event.AddOnce(&b, &Counter::Add);
    event.AddOnce(&b, &Counter::Add);
    event.Remove(&a, &Counter::Add);
    event.Raise(10);
    // Add keeps duplicates and Remove takes away one of them, so a gets 10 from Add and 1 from
    // Tick. AddOnce ignores the repeat, so b gets 10 only once.
    EXPECT_EQ(a.total, 11);
    EXPECT_EQ(b.total, 10);
}

TEST(EventTest, RaisesOverASnapshotButSkipsTheDestroyed) {
    auto event = std::make_unique<Event<int>>();
    Counter meddler, removed, added;
    auto destroyed = std::make_unique<Counter>();
    // Added first, so it meddles before the other handlers run. It even deletes the event, which
    // Raise has to survive while it finishes its snapshot: the removed handler is still called,
    // the added one is not.
    event->Add(&meddler, [&](int) {
        event->Remove(&removed, &Counter::Add);
        event->Add(&added, &Counter::Add);
        destroyed.reset();
        event.reset();
    });
    event->Add(destroyed.get(), [](int) { ADD_FAILURE(); });
    event->Add(&removed, &Counter::Add);
    event->Raise(1);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 0);
}

TEST(EventTest, QueryGivesTheLastAnswer) {
    Query<int> query;
    EXPECT_EQ(query.Raise(), std::nullopt);
    Counter first, last;
    last.total = 7;
    query.Add(&first, &Counter::Total);
    query.Add(&last, &Counter::Total);
    EXPECT_EQ(query.Raise(), 7);
}

}  // namespace
}  // namespace Engine
