/*
 * Measures coroutine waits by the number of engine frames they take, and checks who still runs
 * after signals, callbacks and swaps. Routines run on one spawned host; FramesTaken starts one
 * there and steps the engine until its handle stops running. The first part of a routine runs
 * inside the call that starts it, so a wait with nothing to wait for takes 0 frames. The later
 * tests keep handles, a string or counters and compare them after a fixed number of steps.
 */
#include "foundation/routines/behaviour_base.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/coroutine_util.h"
#include "foundation/routines/coroutine_waiter.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using Engine::Routine;
using Engine::RoutineHandle;
using namespace CoroutineUtil;

class RoutinesTest : public Testing::EngineFixture {
protected:
    // Returns 0 when the routine ends inside StartRoutine. The loop gives up at NEVER, so that
    // result means the routine was still running.
    int FramesTaken(Routine routine) {
        const RoutineHandle handle = host.StartRoutine(std::move(routine));
        int frames = 0;
        for (; handle.IsRunning() && frames < NEVER; ++frames) {
            Step();
        }
        return frames;
    }

    // The target frame is fixed when the predicate is made, not when it is first asked: made in
    // frame 100 with 3, it holds from frame 103 on.
    static Predicate TrueFromFrame(int frames) {
        return [first = Engine::Time::Frame() + frames] { return Engine::Time::Frame() >= first; };
    }

    static constexpr int NEVER = 50;
    // Half a frame short of ten: nine steps give 9/60, which is too little, and ten give 10/60, so
    // rounding in the clock cannot shift the count.
    static constexpr double TEN_FRAMES = 9.5 / 60;
    BehaviourBase& host = Spawn<BehaviourBase>("components: {BehaviourBase: {}}");
};

TEST_F(RoutinesTest, WaitsJoinTimeAndPredicate) {
    EXPECT_EQ(FramesTaken(WaitForSeconds(0)), 0);
    EXPECT_EQ(FramesTaken(WaitUntil(nullptr)), 0);
    EXPECT_EQ(FramesTaken(WaitWhile(std::not_fn(TrueFromFrame(3)))), 3);
    EXPECT_EQ(FramesTaken(WaitForSecondsOrUntil(TEN_FRAMES, TrueFromFrame(3))), 3);
    EXPECT_EQ(FramesTaken(WaitForSecondsOrUntil(TEN_FRAMES, TrueFromFrame(20))), 10);
    EXPECT_EQ(FramesTaken(WaitForSecondsAndUntil(TEN_FRAMES, TrueFromFrame(3))), 10);
    EXPECT_EQ(FramesTaken(WaitForSecondsAndWhile(TEN_FRAMES, std::not_fn(TrueFromFrame(20)))), 20);
    EXPECT_EQ(FramesTaken(WaitForSecondsOrWhile(TEN_FRAMES, nullptr)), 10);

    // The time counts from the start of the routine, so the five frames before it are not
    // deducted.
    Routine madeEarly = WaitForSeconds(TEN_FRAMES);
    Step(5);
    EXPECT_EQ(FramesTaken(std::move(madeEarly)), 10);
}

TEST_F(RoutinesTest, OnlyTheScaledClockStopsWithTheGame) {
    Engine::Time::SetScale(0);
    EXPECT_EQ(FramesTaken(WaitForSeconds(TEN_FRAMES)), NEVER);
    EXPECT_EQ(FramesTaken(WaitForSecondsUnscaled(TEN_FRAMES)), 10);
    EXPECT_EQ(FramesTaken(WaitForSecondsRealtime(TEN_FRAMES)), 10);
}

TEST_F(RoutinesTest, OneSignalReleasesOneWaitEvenAfterTheWaiterIsGone) {
    auto waiter = std::make_unique<CoroutineWaiter>();
    waiter->Signal();
    // Two signals ahead of a wait count as one. Were the second kept, it would end first at once,
    // and the late signal would then end second.
    waiter->Signal();
    EXPECT_EQ(FramesTaken(waiter->Wait()), 0);

    const RoutineHandle first = host.StartRoutine(waiter->Wait());
    const RoutineHandle second = host.StartRoutine(waiter->Wait());
    // The copy shares its state with the original, so it can still signal waits begun by a waiter
    // that has been destroyed.
    const CoroutineWaiter late = *waiter;
    waiter.reset();
    late.Signal();
    Step(3);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(RoutinesTest, InvokeCallsBackAFrameLaterOrAfterItsJob) {
    std::string calls;
    BehaviourExtensions::Invoke(host, WaitForSeconds(TEN_FRAMES), [&] { calls += "job "; });
    BehaviourExtensions::Invoke(host, [&] { calls += "frame "; });
    BehaviourExtensions::Invoke(host, Routine(), [&] { calls += "empty "; });
    EXPECT_EQ(calls, "");
    Step();
    EXPECT_EQ(calls, "frame empty ");
    // With the step above this makes ten frames, the length of the job.
    Step(9);
    EXPECT_EQ(calls, "frame empty job ");
}

Routine Co_Count(int* count) {
    while (true) {
        co_await Engine::NextFrame();
        ++*count;
    }
}

// Replaces itself in the slot while the outer SwapCoroutine is still starting it. The outer call
// must then not store its own handle over the successor, and ownCount must stay 0.
Routine Co_HandOver(Engine::Component* host, RoutineHandle* slot, int* ownCount, int* nextCount) {
    BehaviourExtensions::SwapCoroutine(*host, *slot, Co_Count(nextCount));
    co_await Co_Count(ownCount);
}

TEST_F(RoutinesTest, ASwapInsideTheFirstStepLeavesOnlyTheSuccessorInTheSlot) {
    RoutineHandle slot;
    int own = 0;
    int next = 0;
    BehaviourExtensions::SwapCoroutine(host, slot, Co_HandOver(&host, &slot, &own, &next));
    Step(2);
    // A null routine stops the one in the slot and empties it, so next stays at 2 during the last
    // two steps.
    BehaviourExtensions::SwapCoroutine(host, slot, nullptr);
    Step(2);
    EXPECT_EQ(own, 0);
    EXPECT_EQ(next, 2);
    EXPECT_FALSE(slot);
}

}  // namespace
}  // namespace Quillane
