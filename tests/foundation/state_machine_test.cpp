/*
 * Drives a state machine with states that write each hook call into one shared string, then
 * compares that string with the expected order. The fixture fills a shared set with states and
 * hands it to the machine, which calls back into them on changes, updates and release. A test can
 * plant a one-off action in a start or finish hook, and so change state or release the machine
 * while a change is still under way. TakeTrace reads and clears the string, so a later comparison
 * sees just what followed.
 */
#include "foundation/states/simple_state_machine.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

enum class EMood { Calm, Alert, Angry, Asleep };
ENGINE_ENUM(EMood, Calm, Alert, Angry, Asleep)

/// Writes its hooks into a shared trace, and runs a one-off action inside them.
class Mood : public SimpleState<EMood> {
public:
    Mood(EMood key, std::string& trace) : _key(key), _trace(trace) {}

    using SimpleState::ChangeState;
    using SimpleState::StartCoroutine;
    using SimpleState::SwapCoroutine;

    EMood StateKey() const override { return _key; }

    // Writes through the state one frame after it starts, which shows whether the state is still
    // alive by then.
    Engine::Routine Co_Later() {
        co_await Engine::NextFrame();
        Note("later");
    }

    std::function<void()> onStart;
    std::function<void()> onFinish;

private:
    void _Init(const std::any&) override { Note("init"); }
    void _Release() override { Note("release"); }
    void _Update() override { Note("update"); }

    // The parameter must hold a const char*, as a string literal does when passed on;
    // std::any_cast throws for another type.
    void _Start(EMood previous, const std::any& param) override {
        Note("from " + Engine::EnumName(previous) + (param.has_value() ? std::any_cast<const char*>(param) : ""));
        RunOnce(onStart);
    }

    void _Finish(EMood next) override {
        Note("to " + Engine::EnumName(next));
        RunOnce(onFinish);
    }

    // Takes the action out before calling it. A hook that is entered again from inside its own
    // action then finds nothing to run and cannot recurse without end.
    static void RunOnce(std::function<void()>& action) {
        if (const auto taken = std::exchange(action, nullptr)) {
            taken();
        }
    }

    void Note(const std::string& what) { _trace += Engine::EnumName(_key) + " " + what + "; "; }

    EMood _key;
    std::string& _trace;
};

class StateMachineTest : public Testing::EngineFixture {
protected:
    StateMachineTest() {
        // The order differs from that of the enum on purpose of the trace: the hooks are expected
        // in the order of insertion, Angry, Calm, Alert.
        for (const EMood key : {EMood::Angry, EMood::Calm, EMood::Alert}) {
            (*states)[key] = std::make_shared<Mood>(key, trace);
        }
        machine.Init(states, &owner);
    }

    Mood& Get(EMood key) { return static_cast<Mood&>(*states->at(key)); }
    std::string TakeTrace() { return std::exchange(trace, {}); }

    // Declared before the states and the machine, so it is destroyed after them and their
    // reference to it stays valid.
    std::string trace;
    Engine::Component& owner = Spawn("name: Owner").GetTransform();
    std::shared_ptr<SimpleStateMachine<EMood>::StateSet> states =
        std::make_shared<SimpleStateMachine<EMood>::StateSet>();
    SimpleStateMachine<EMood> machine;
};

TEST_F(StateMachineTest, RunsTheHooksInOrder) {
    // No state has been entered yet, so this adds no update to the trace.
    machine.Update();
    EXPECT_EQ(TakeTrace(), "Angry release; Angry init; Calm release; Calm init; Alert release; Alert init; ");
    machine.ChangeState(EMood::Alert, "!");
    machine.Update();
    // Changing to the current state is a full change: Alert finishes and starts again.
    machine.ChangeState(EMood::Alert);
    EXPECT_EQ(TakeTrace(), "Alert from Calm!; Alert update; Alert to Alert; Alert from Alert; ");
    // Releases the states without finishing the current one, and empties the set that the test
    // shares with the machine.
    machine.Release();
    EXPECT_EQ(TakeTrace(), "Angry release; Calm release; Alert release; ");
    EXPECT_TRUE(states->empty());
}

TEST_F(StateMachineTest, AChangeInsideAHookRunsAtOnce) {
    TakeTrace();
    // The first change has no state to leave, and its hook is then told Calm, the enum's zero
    // value.
    Get(EMood::Calm).onStart = [&] { Get(EMood::Calm).ChangeState(EMood::Alert); };
    machine.ChangeState(EMood::Calm);
    EXPECT_EQ(TakeTrace(), "Calm from Calm; Calm to Alert; Alert from Calm; ");

    // The inner change runs whole inside Alert's finish hook, which is entered a second time. The
    // outer change then goes on to start Calm with Alert as its previous state, so Angry is
    // started but never finished.
    Get(EMood::Alert).onFinish = [&] { machine.ChangeState(EMood::Angry); };
    machine.ChangeState(EMood::Calm);
    EXPECT_EQ(TakeTrace(), "Alert to Calm; Alert to Angry; Angry from Alert; Calm from Alert; ");
    EXPECT_EQ(machine.CurrentStateKey(), EMood::Calm);
}

TEST_F(StateMachineTest, AReleasedStateLivesUntilItsHookAndItsRoutinesEnd) {
    // This reference does not keep the state alive; it turns false once the state is gone.
    const Engine::Ref<Mood> calm = &Get(EMood::Calm);
    calm->onStart = [&] {
        calm->StartCoroutine(calm->Co_Later());
        // The release drops the state from the set while its start hook is still on the stack. The
        // ChangeState below must then find no machine to act on.
        machine.Release();
        TakeTrace();
        calm->ChangeState(EMood::Alert);
    };
    machine.ChangeState(EMood::Calm);
    // The routine that has not ended yet still holds the state.
    ASSERT_TRUE(calm);
    Step(2);
    EXPECT_EQ(trace, "Calm later; ");
    EXPECT_FALSE(calm);
}

TEST_F(StateMachineTest, AMachineReleasedByTheStateItLeavesEntersNoOther) {
    machine.ChangeState(EMood::Calm);
    // The release happens between leaving Calm and entering Alert, so the interrupted change must
    // stop there.
    Get(EMood::Calm).onFinish = [&] {
        machine.Release();
        TakeTrace();
    };
    machine.ChangeState(EMood::Alert);
    machine.Update();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, MisuseIsLoggedAndChangesNothing) {
    machine.ChangeState(EMood::Alert);
    ExpectError("변경할 상태를 찾을 수 없습니다. 변경할 상태: Asleep");
    machine.ChangeState(EMood::Asleep);
    (*states)[EMood::Asleep] = nullptr;
    // A key that is present but holds null gets a different message from a key that is absent.
    ExpectError("변경할 상태가 정상이 아닙니다. 변경할 상태: Asleep");
    machine.ChangeState(EMood::Asleep);
    EXPECT_EQ(machine.CurrentStateKey(), EMood::Alert);

    ExpectError("coroutineOwner 가 없습니다. 상태 내부에서");
    machine.Init(states, nullptr);
    // After the Init above the machine has no state left to use, not even Calm.
    ExpectError("ChangeState] 사용할 상태가 하나도 없습니다.");
    machine.ChangeState(EMood::Calm);

    // This state was never given to a machine, so it has no owner to run coroutines on. The
    // refused swap leaves the slot's routine running.
    Mood ownerless(EMood::Calm, trace);
    Engine::RoutineHandle slot = owner.StartRoutine(ownerless.Co_Later());
    ExpectError("SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
    ownerless.SwapCoroutine(slot, nullptr);
    EXPECT_TRUE(slot.IsRunning());
}

}  // namespace
}  // namespace Quillane
