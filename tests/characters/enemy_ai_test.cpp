/*
 * Runs the enemy state machine without a real enemy: a puppet supplies fixed stats, records the
 * orders it gets, and lets the test decide when it has arrived or been hurt. Start writes the
 * state tables as JSON, spawns the puppet and initialises its machine, which from then on is
 * updated every frame. Tests then report events through Meet, Lose and Kill, step time, and
 * compare the current state, the orders, the swings and the blows. Tables have to be parsed before
 * Init, because the states are built from them there.
 */
#include "characters/enemy_ai/enemy_ai_fsm.h"
#include "characters/enemy_ai/path_helper.h"
#include "data/records/ai_records.h"
#include "data/records/enemy_records.h"
#include "data/statics/data_base_parse.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;
using Quillane::DataBase;
using testing::ElementsAre;
using enum EEnemyAIStateType;

/// A body that never moves, and only notes what it is told. An attack's animation plays in the time asked for.
class Puppet : public Component, public IEnemyActions, public IEnemyStat {
public:
    EnemyAIFSM fsm;
    // Null means that there is no target. Meet and Lose set it before they tell the machine.
    Ref<Transform> target;
    Ref<Transform> pointer;
    bool isHurt = false;
    // Set by a test to report one arrival; reading it through IsArrived clears it.
    bool isArrived = false;
    bool isShown = true;
    int hp = 10;
    // Counts the attack animations started, whether or not a blow landed.
    int swings = 0;
    std::vector<Vector3> orders;  ///< Where it was sent at some speed.
    std::vector<int> blows;
    // Runs inside Damage, while the machine is still carrying out the attack, so a test can take
    // the target away in the middle of a blow.
    std::function<void()> onBlow;

    // Hands out an arrival once. If the flag stayed up, the next leg of a path would count as
    // finished as soon as it began.
    bool IsArrived() override { return std::exchange(isArrived, false); }
    bool IsInSwarm() const override { return false; }
    float GenElapsedTime() const override { return fsm.GenElapsedTime(); }
    float RemainingDistPercentage() override { return 0; }
    Vector3 OriginPos() const override { return Math::ZERO; }
    Transform* TargetTf() const override { return target; }
    Transform* OwnerTf() const override { return &GetTransform(); }
    Transform* CenterTf() const override { return OwnerTf(); }
    Transform* PointerTf() const override { return pointer; }
    Transform* GenTimerTf() const override { return nullptr; }
    Transform* Formation() const override { return nullptr; }
    void MoveDestination(EEnemyAIStateType, Vector3 destination, float speed) override {
        // Orders at speed 0 are left out, so the list holds only real journeys and an empty one
        // proves that it stood still.
        if (speed > 0) orders.push_back(destination);
    }
    void MoveModelLocalPos(Vector3) override {}
    void StopMovement(EEnemyAIStateType) override {}
    void SetActiveModel(EEnemyAIStateType, bool isActive, float) override { isShown = isActive; }
    void PlayAnimation(EEnemyAIStateType, const AnimData& data) override { PlayAnim(data); }
    void PlayAttackPs() override {}
    void StopAttackPs() override {}
    void Warp(Vector3) override {}
    int CurrAnimHash() const override { return _animHash; }
    // Elapsed time over the length asked for: 1 s into a 2 s animation gives 0.5. It is not
    // capped, so it passes 1 once the animation is over.
    float CurrAnimNormalizedTime() const override { return static_cast<float>(Time::Scaled() - _animStart) / _length; }
    void Damage(int damage) override {
        blows.push_back(damage);
        if (onBlow) onBlow();
    }
    // The comparison adds 1 for an attack's start and 0 for other animations.
    void PlayAnim(const AnimData& data) override { swings += data.AnimType == EAnimType::AttackStart; }
    void ResetAnimSpeed() override { _animHash = 0; }
    // Doubles as the start of an animation, as the clock that CurrAnimNormalizedTime reads begins
    // here.
    void ChangeAnimLength(int hash, float length) override {
        _animHash = hash;
        _length = length;
        _animStart = Time::Scaled();
    }

    // The tests' distances and times are chosen around these fixed values: a reach of 1, a
    // detection range of 5, 2 s between attacks and 30 s until it reappears.
    float MoveSpeed() const override { return 4; }
    float AttackSpeed() const override { return 1; }
    float Range() const override { return 1; }
    float Radius() const override { return 0.5f; }
    float AttackDelay() const override { return 2; }
    float GenDelay() const override { return 30; }
    float DetectRange() const override { return 5; }
    bool IsDamaged() const override { return isHurt; }
    bool IsShowDelayTime() const override { return false; }
    // Back to 10, which is how the tests tell that a dead puppet has come back.
    void RestoreHP() override { hp = 10; }
    void EmptyHP() override { hp = 0; }

private:
    void Update() override { fsm.Update(); }

    int _animHash = 0;
    float _length = 1;
    double _animStart = 0;
};

// One state row in short form. The fields are filled by position, so {Idle, 1, 0, 0.5f, 2} has
// style 1, value 0, a duration of 0.5 s and a readiness time of 2 s.
struct StateRow {
    EEnemyAIStateType type;
    int style = 1;
    float value = 0;
    float duration = 0;
    float readiness = 0;
};

// The value 1 is the id of the PatternBattleData row that AddPatterns writes.
const StateRow PATTERN_BATTLE{Battle, 3, 1};

class EnemyAITest : public EngineFixture {
protected:
    /// Gives the puppet these states, and whichever of the five that everyone needs are not among them.
    void Start(std::vector<StateRow> states, int pathID = -1) {
        for (const StateRow& usual : {StateRow{Idle, 2}, {Move, 3}, {Dead}, {Regen}, {Return}}) {
            // A state the test has given itself wins, so no state type is added twice.
            if (std::ranges::find(states, usual.type, &StateRow::type) == states.end()) states.push_back(usual);
        }
        std::string stateRows = R"([{"id": "int"})";
        std::string groupRows = R"([{"id": "int"})";
        // The state row and its group row share one id, and the increment waits until both are
        // written. All rows join group 1, which the unit row below points to.
        for (int id = 1; const StateRow& row : states) {
            stateRows += fmt::format(
                R"(, {{"id": {}, "state_type": {}, "style": {}, "style_value": {}, "duration": {}, "readiness_time": {},
                       "move_speed_scale": 1}})",
                id, static_cast<int>(row.type), row.style, row.value, row.duration, row.readiness);
            groupRows += fmt::format(R"(, {{"id": {0}, "group": 1, "state_id": {0}}})", id++);
        }
        DataBase::Parse<AIStateData>(stateRows + "]");
        DataBase::Parse<AIStateGroupData>(groupRows + "]");
        // Model type 100 stands for the Armadilo that Init asks for below.
        DataBase::Parse<EnemyUnitData>(R"([{"id": "int"},
            {"id": 1, "model_type": 100, "rarity": 1, "ai_state_group": 1, "thumbnail_path": "Icons/Meat"}])");

        // The pointer sits one unit ahead on z and is set before Init, so the machine has a facing
        // direction from the start.
        puppet = Spawn("name: Puppet").AddComponent<Puppet>();
        puppet->pointer = &Spawn("position: [0, 0, 1]").GetTransform();
        // The puppet is passed twice, once as the body that acts and once as the source of stats.
        // A path id of -1 means no path.
        puppet->fsm.Init(puppet, EEnemyType::Armadilo, *puppet, *puppet, pathID, {});
    }

    // The round lists pattern names joined by hyphens. Call this before Start, which builds the
    // battle state from these tables.
    static void AddPatterns(std::string_view round) {
        DataBase::Parse<AttackAreaData>(R"([{"id": "int"}, {"id": 1, "radius": 3, "angle": 60},
                                                           {"id": 2, "radius": 3, "angle": 30}])");
        // The last two rows are bad on purpose: Odd has the type 7, and Nowhere points to an area
        // 9 that has no row.
        DataBase::Parse<AttackPatternData>(R"([{"id": "int"},
            {"id": 1, "name": "A", "type": 1, "area": 1, "damage": 1, "damaging_point": 0.4, "duration": 1, "anim_param": "A"},
            {"id": 2, "name": "B", "type": 1, "area": 1, "damage": 2, "damaging_point": 0.4, "duration": 1, "anim_param": "B"},
            {"id": 3, "name": "Wide", "type": 2, "area": 1, "damage": 3, "duration": 2, "anim_param": "Breath"},
            {"id": 4, "name": "Narrow", "type": 2, "area": 2, "damage": 4, "duration": 2, "anim_param": "Breath"},
            {"id": 5, "name": "Odd", "type": 7, "area": 1, "damage": 5, "duration": 1, "anim_param": "A"},
            {"id": 6, "name": "Nowhere", "type": 1, "area": 9, "damage": 6, "duration": 1, "anim_param": "A"}])");
        DataBase::Parse<PatternBattleData>(
            fmt::format(R"([{{"id": "int"}}, {{"id": 1, "holding_time": 5, "pattern": "{}"}}])", round));
    }

    // One target is made on first use and moved after that. It is in place before DetectTarget
    // runs, because the machine may choose a state and give an order within that call.
    void Meet(Vector3 position) {
        if (!_prey) _prey = &Spawn("name: Target").GetTransform();
        _prey->SetPosition(position);
        puppet->target = _prey;
        puppet->fsm.DetectTarget();
    }
    // Needs an earlier Meet, which creates the target. The machine is not told and has to notice
    // the move by itself.
    void MoveTarget(float distance) { _prey->SetPosition({0, 0, distance}); }
    void Lose() {
        puppet->target = nullptr;
        puppet->fsm.LostTarget();
    }
    // Sets the hit points directly, so a kill leaves nothing in the list of blows.
    void Kill() {
        puppet->hp = 0;
        puppet->fsm.Die();
    }
    EEnemyAIStateType State() const { return puppet->fsm.CurrentStateKey(); }

    Ref<Puppet> puppet;

private:
    Ref<Transform> _prey;
};

TEST_F(EnemyAITest, AnEnemyWhoseStatesCannotAllBeMadeHasNoMindAtAll) {
    // Each case breaks the chain from unit to group to state one link further on: no unit of that
    // kind, no such group, no such state row, and a state type that cannot be made.
    const struct {
        const char* unit;    ///< The enemy's row, for the kind Armadilo.
        const char* groups;  ///< The rows of the state groups.
        const char* states;  ///< The rows of the states.
        const char* error;
    } cases[] = {
        {R"({"id": 1, "model_type": 101, "ai_state_group": 1})", R"({"id": 1, "group": 1, "state_id": 1})",
         R"({"id": 1, "state_type": 1})", "enemyData가 null입니다. EnemyUnitData을 확인해주세요."},
        {R"({"id": 1, "model_type": 100, "ai_state_group": 9})", R"({"id": 1, "group": 1, "state_id": 1})",
         R"({"id": 1, "state_type": 1})", "groupDatas가 null입니다. AIStateGroupData을 확인해주세요."},
        {R"({"id": 1, "model_type": 100, "ai_state_group": 1})",
         R"({"id": 1, "group": 1, "state_id": 1}, {"id": 2, "group": 1, "state_id": 99})",
         R"({"id": 1, "state_type": 1})", "data가 null입니다. AIStateData와 시트를 확인해주세요."},
        {R"({"id": 1, "model_type": 100, "ai_state_group": 1})",
         R"({"id": 1, "group": 1, "state_id": 1}, {"id": 2, "group": 1, "state_id": 2})",
         R"({"id": 1, "state_type": 1}, {"id": 2, "state_type": 42})",
         "state가 null입니다. CreateState 메소드를 확인해주세요."},
    };
    AllowError("에 맞는 데이터가 존재하지 않습니다.");  // The lookups' own lines come first.
    AllowError("의 데이터가 없습니다.");
    AllowError("stateType타입 상태가 구현되지 않았습니다.");
    ExpectError("stateSet가 null입니다. CreateStateSet을 확인해주세요.");
    for (const auto& [unit, groups, states, error] : cases) {
        SCOPED_TRACE(error);
        KillAndRestart();  // Tables only grow within one runtime.
        ExpectError(std::string("[EnemyAIFSM - CreateStateSet] ") + error);
        DataBase::Parse<EnemyUnitData>(fmt::format(R"([{{"id": "int"}}, {}])", unit));
        DataBase::Parse<AIStateGroupData>(fmt::format(R"([{{"id": "int"}}, {}])", groups));
        DataBase::Parse<AIStateData>(fmt::format(R"([{{"id": "int"}}, {}])", states));
        const int before = CountLogLines(error);
        auto& mindless = *Spawn("name: Mindless").AddComponent<Puppet>();
        mindless.fsm.Init(&mindless, EEnemyType::Armadilo, mindless, mindless, -1, {});
        // With no states, detecting a target has to pass without effect and leave the state
        // Unknown.
        mindless.fsm.DetectTarget();
        Step();
        EXPECT_GT(CountLogLines(error), before);
        EXPECT_EQ(mindless.fsm.CurrentStateKey(), Unknown);
    }
}

TEST_F(EnemyAITest, ItChasesIntoReachFightsAtItsDelayAndGoesHomeWhenTheTargetIsTooFar) {
    Start({{Chase}, {Battle}});
    EXPECT_EQ(State(), Idle);

    // A target at 5.8 does not end the chase, though further down one at 5.1 ends a battle.
    Meet({0, 0, 5.8f});
    Step(2);
    EXPECT_EQ(State(), Chase);
    // 1.2 is close enough to enter battle but outside the reach of 1, so it keeps moving up and
    // does not swing yet.
    MoveTarget(1.2f);
    Step(3);
    EXPECT_EQ(State(), Battle);
    EXPECT_EQ(puppet->orders.back().z, 1.2f);
    EXPECT_EQ(puppet->swings, 0);

    // In reach, it swings at once and again after the 2 s delay. The third swing would be due at
    // about 4 s, and being hurt in between must not bring it forward.
    MoveTarget(0.9f);
    puppet->fsm.Damaged();
    StepSeconds(3.9);
    EXPECT_EQ(puppet->swings, 2);

    MoveTarget(5.1f);
    Step();
    EXPECT_EQ(State(), Return);
    // It is sent home to OriginPos, which the puppet puts at zero.
    EXPECT_EQ(puppet->orders.back(), Math::ZERO);

    Meet({0, 0, 0.9f});  // A new battle does not wait out the last one's delay.
    Step(2);
    EXPECT_EQ(puppet->swings, 3);
}

TEST_F(EnemyAITest, ATurretWaitsForItsTargetAndGivesUpOnlyWhenItIsLost) {
    // These styles stay put: the target at 4 is waited for, and no journey is ever ordered. The
    // last 2 is the battle's readiness time.
    Start({{Chase, 3}, {Battle, 2, 0, 0, 2}});
    Meet({0, 0, 4});
    StepSeconds(1);
    EXPECT_EQ(State(), Chase);
    MoveTarget(1);
    Step(2);
    // Distance alone does not end this battle. With the target at 50 it stays in battle and does
    // not swing again.
    MoveTarget(50);
    StepSeconds(5);
    EXPECT_EQ(State(), Battle);
    EXPECT_EQ(puppet->swings, 1);
    EXPECT_TRUE(puppet->orders.empty());

    Lose();
    // After the loss it holds out for its readiness time of 2 s: still in battle at 1.9 s, on its
    // way home at 2.1 s.
    StepSeconds(1.9);
    EXPECT_EQ(State(), Battle);
    StepSeconds(0.2);
    EXPECT_EQ(State(), Return);
}

TEST_F(EnemyAITest, ItFleesForItsDurationTurnsBackAtAnObstacleAndFightsOnceHurt) {
    Start({{Flee, 1, 0, 3}, {Chase, 2}, {Battle}});
    Meet({2, 0, 0});
    EXPECT_EQ(State(), Flee);
    // The target stands at x 2, so it flees straight the other way, to a point 10 units off.
    EXPECT_THAT(puppet->orders, ElementsAre(Vector3(-10, 0, 0)));

    StepSeconds(4);  // The target is still near, so the flight goes on to 6 s.
    Lose();
    // 5.8 s in, the second stretch of 3 s is still running, although the target is gone. At 6.2 s
    // it is over.
    StepSeconds(1.8);
    EXPECT_EQ(State(), Flee);
    StepSeconds(0.4);
    EXPECT_EQ(State(), Return);

    // The box stands at x -8, across the way to -10, so the next flight has to go to the other
    // side even though the target is there.
    Spawn("{layer: EnemyObstacle, position: [-8, 1, 0], components: {BoxCollider: {_size: [1, 4, 9]}}}");
    Step(2);
    Meet({2, 0, 0});
    EXPECT_GT(puppet->orders.back().x, 9);

    // Being hurt ends a flight at once, with no frame stepped in between.
    puppet->isHurt = true;
    puppet->fsm.Damaged();
    EXPECT_EQ(State(), Chase);
}

TEST_F(EnemyAITest, APathIsWalkedInOrderAndRoundAgain) {
    Spawn(R"(
components: {PathHelper: {_paths: [{_pathID: 7, _points: [A, B, C]}]}}
children: [{name: A, position: [1, 0, 0]}, {name: B, position: [2, 0, 0]}, {name: C, position: [3, 0, 0]}])");
    Start({{Idle, 1, 0, 0.1f}, {Move, 2}}, 7);
    for (std::size_t leg = 0; leg < 4; ++leg) {
        ASSERT_TRUE(StepUntil([&] { return puppet->orders.size() > leg; }));
        // Legs 0 to 3 lead to x 1, 2, 3 and then 1 again.
        EXPECT_EQ(puppet->orders[leg].x, static_cast<float>(leg % 3 + 1));
        puppet->isArrived = true;
    }
    EXPECT_FALSE(PathHelper::TryGetPath(8));
}

TEST_F(EnemyAITest, AReadinessWaitDoesNotOutliveADeath) {
    // Idle ends at 0.5 s and the readiness time runs on to 2.5 s, so the death at 1 s falls in the
    // middle of it. If that wait were not dropped, it would pull the dead puppet into another
    // state.
    Start({{Idle, 1, 0, 0.5f, 2}});
    StepSeconds(1);  // Its idle time is over, and it stands ready to move.
    Kill();
    StepSeconds(29);
    EXPECT_EQ(State(), Regen);
    StepSeconds(1.1);
    EXPECT_NE(State(), Regen);
    EXPECT_EQ(puppet->hp, 10);
}

TEST_F(EnemyAITest, ARestoredRespawnWaitOutlastsAReadinessWaitAndRunsOnUnscaledTime) {
    Start({{Idle, 1, 0, 0.5f, 2}});
    StepSeconds(1);
    // Resumes a respawn wait of which 25 s have already passed, so about 5 s of the 30 are left.
    // The body is hidden at once.
    puppet->fsm.Regen(25);
    EXPECT_FALSE(puppet->isShown);
    StepSeconds(2);
    EXPECT_EQ(State(), Regen);
    EXPECT_NEAR(puppet->fsm.GenElapsedTime(), 27, 0.05);

    Time::SetScale(0);
    // 185 frames at 60 a second are just over the 3 s that remain. They must count although scaled
    // time stands still.
    Step(3 * 60 + 5);
    EXPECT_EQ(puppet->hp, 10);

    // Killed in the moment before it would reappear, it stays away.
    Time::SetScale(1);
    Kill();
    StepSeconds(1);
    EXPECT_FALSE(puppet->isShown);
    // The new death starts its wait from zero rather than carrying on from the old one.
    EXPECT_NEAR(puppet->fsm.GenElapsedTime(), 1, 0.05);
}

TEST_F(EnemyAITest, PatternsTakeTurnsSkipBadRowsAndResumeWithinTheHoldingTime) {
    ExpectError("Unheard");
    ExpectError("Nowhere");
    // Only A, B and the second B are usable, so the round is 1, 2, 2. With blows at 0.4 s into
    // patterns of 1 s, they land at 0.4, 1.4, 2.4 and 3.4 s, the last one being A again.
    AddPatterns("A-Unheard-Odd-B-Nowhere-B");
    Start({{Chase}, PATTERN_BATTLE});
    Meet({0, 0, 1});
    StepSeconds(3.7);
    EXPECT_THAT(puppet->blows, ElementsAre(1, 2, 2, 1));

    const auto firstBlowAfter = [&](double pause) {
        Lose();
        StepSeconds(pause);
        // Cleared after the pause, so that only the first blow of the new battle is left to
        // compare.
        puppet->blows.clear();
        Meet({0, 0, 1});
        StepSeconds(0.6);
        return puppet->blows;
    };
    // A pause of 3 s is within the holding time of 5 s, so the round goes on with B, which follows
    // the A struck last. After 6 s it begins again with A.
    EXPECT_THAT(firstBlowAfter(3), ElementsAre(2));
    EXPECT_THAT(firstBlowAfter(6), ElementsAre(1));
}

TEST_F(EnemyAITest, ABlowMissesATargetThatStepsOutAndAKillDoesNotSpoilTheNextOne) {
    AddPatterns("A");
    Start({{Chase}, PATTERN_BATTLE});
    Meet({0, 0, 1});
    StepSeconds(0.3);
    // The blow falls at 0.4 s. The target is beyond the radius of 3 from 0.3 to 0.6 s, so it is
    // missed, and coming back later does not make up for it.
    MoveTarget(3.1f);
    StepSeconds(0.3);
    MoveTarget(1);
    StepSeconds(0.4);
    EXPECT_TRUE(puppet->blows.empty());

    // Loses the target from within the blow, as happens when the blow kills it. The machine must
    // still reach Return and be able to strike in the next battle.
    puppet->onBlow = [&] { Lose(); };
    StepSeconds(0.6);
    EXPECT_EQ(State(), Return);
    Meet({0, 0, 1});
    StepSeconds(0.6);
    EXPECT_THAT(puppet->blows, ElementsAre(1, 1));
}

TEST_F(EnemyAITest, ABreathBurnsTwiceASecondInsideItsSectorOnly) {
    AddPatterns("Wide-Narrow");
    Start({{Chase}, PATTERN_BATTLE});
    // The target stands 20 degrees off the facing direction, within the 30 degrees to each side of
    // Wide but outside the 15 of Narrow.
    Meet(Math::Euler(0, 20, 0) * Math::FORWARD);
    // Wide burns for the first 2 s and gives two blows of 3. Narrow takes the next 2 s and gives
    // none, and the 0.2 s left over are too short for another blow from Wide.
    StepSeconds(4.2);
    EXPECT_THAT(puppet->blows, ElementsAre(3, 3));
}

TEST_F(EnemyAITest, WithGapsInItsDataItLogsThemAndCarriesOn) {
    for (const char* line : {"PatternBattleData", "path가 없습니다", "9에 해당하는 strategy가 없습니다"})
        ExpectError(line);
    // Three gaps at once: no path 7 for Move, no pattern row for Battle, and no strategy 9 for
    // Flee.
    Start({{Move, 2}, {Chase}, PATTERN_BATTLE, {Flee, 9}}, 7);
    Meet({0, 0, 1});
    StepSeconds(1);
    // It still enters battle without a pattern to use, and goes home and back to Idle as usual.
    EXPECT_EQ(State(), Battle);
    Lose();
    puppet->isArrived = true;
    StepSeconds(1);
    EXPECT_EQ(State(), Idle);

    // A kind without a row has no mind at all.
    AllowError("EnemyUnitData");
    ExpectError("stateSet가 null입니다");
    // Init runs on a machine that already had states. The old ones must not stay in use, so the
    // calls that follow have to leave it Unknown.
    puppet->fsm.Init(puppet, EEnemyType::Lizard, *puppet, *puppet, -1, {});
    Meet({0, 0, 1});
    Kill();
    puppet->fsm.Regen(1);
    Step();
    EXPECT_EQ(State(), Unknown);
}

}  // namespace
}  // namespace Testing
