/*
 * Tests when routines start, resume and end. Small coroutines add a character to `trace` before
 * and after each wait, so a single string shows both what ran and in which order. The `owner`
 * component starts them, and they advance only when a test steps the runtime.
 */
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

class RoutineTest : public EngineFixture {
protected:
    Routine Co_Mark(char before, Wait wait, char after) {
        trace += before;
        co_await wait;
        trace += after;
    }
    // Takes a routine or the handle of one already running; the ")" shows that the wait was
    // released.
    Routine Co_Around(auto awaited) {
        trace += '(';
        co_await awaited;
        trace += ')';
    }
    // The first wait lets StartRoutine return its handle before `action` runs, so that the action
    // can stop its own routine.
    Routine Co_Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        trace += 'a';
        co_await NextFrame();
        trace += 'b';
    }

    std::string trace;
    Ref<Component> owner = CreateObject("owner")->AddComponent<Component>();
};

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndHandsBackInTheSameFrame) {
    const RoutineHandle handle = owner->StartRoutine(Co_Around(Co_Mark('x', Seconds(0.5), 'y')));
    // Half a second is up on the 30th step, so after 29 the inner routine still waits.
    Step(29);
    EXPECT_EQ(trace, "(x");
    Step();
    EXPECT_EQ(trace, "(xy)");
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle.IsRunning());
    // A routine that ends without having to wait gives a handle that tests false, unlike the one
    // above, which ended later.
    EXPECT_FALSE(owner->StartRoutine(Until([] { return true; })));
}

TEST_F(RoutineTest, WaitsResumeInFrameOrder) {
    owner->StartRoutine(Co_Mark(' ', EndOfFrame(), 'e'));
    owner->StartRoutine(Co_Mark(' ', Seconds(0), 's'));
    owner->StartRoutine(Co_Mark(' ', NextFrame(), 'n'));
    owner->StartRoutine(Co_Mark(' ', NextPhysicsStep(), 'p'));
    trace.clear();
    // The frame has to be long enough to hold a physics step, or 'p' would be missing.
    GetRuntime().Step(0.03);
    EXPECT_EQ(trace, "psne");
}

TEST_F(RoutineTest, ScaledWaitsStandStillWithTheClock) {
    Time::SetScale(0);
    owner->StartRoutine(Co_Mark('s', Seconds(0.1), 'S'));
    owner->StartRoutine(Co_Mark('u', UnscaledSeconds(0.1), 'U'));
    StepSeconds(1);
    EXPECT_EQ(trace, "suU");
}

TEST_F(RoutineTest, RunsOnToItsNextWaitWhenItEndsItself) {
    RoutineHandle handle;
    // Destroying comes last, since the loop uses the owner again after each of the others.
    const std::function<void()> ENDINGS[] = {
        [&] { handle.Stop(); },
        [&] { owner->StopAllRoutines(); },
        [&] { owner->GetObject().SetActive(false); },
        [&] { Destroy(&owner->GetObject()); },
    };
    for (const auto& ending : ENDINGS) {
        trace.clear();
        owner->GetObject().SetActive(true);
        handle = owner->StartRoutine(Co_Around(Co_Do(ending)));
        Step(3);
        // The 'a' comes after the ending and is still written; neither 'b' nor the outer ")"
        // follows.
        EXPECT_EQ(trace, "(a");
    }
}

TEST_F(RoutineTest, DisablingKeepsItAndAnInactiveObjectRefusesIt) {
    owner->StartRoutine(Co_Mark('x', NextFrame(), 'y'));
    owner->SetEnabled(false);
    Step();
    owner->GetObject().SetActive(false);
    // The refused routine does not even run to its first wait, so no '!' is traced.
    EXPECT_FALSE(owner->StartRoutine(Co_Mark('!', NextFrame(), '!')));
    EXPECT_EQ(trace, "xy");
}

TEST_F(RoutineTest, OneThatThrowsEndsAloneAndReleasesItsWaiters) {
    const auto failing = owner->StartRoutine(Co_Do([] { throw std::runtime_error("boom"); }));
    const auto stopped = owner->StartRoutine(Co_Mark('x', Seconds(9), '!'));
    owner->StartRoutine(Co_Around(failing));
    owner->StartRoutine(Co_Around(stopped));
    ExpectError("boom");
    Step();
    // The throw has released the first waiter; the second ")" comes only once `stopped` is
    // stopped.
    EXPECT_EQ(trace, "x(()");
    stopped.Stop();
    Step();
    EXPECT_EQ(trace, "x(())");
}

}  // namespace
}  // namespace Testing
