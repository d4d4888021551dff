/*
 * Builds one enemy's set of states from the data tables and wires it to a changer that decides
 * which state comes next. A state that is done, or a call from outside, goes to the changer; the
 * changer calls back into OnChangeState, which moves the machine and then tells the listener. The
 * states reach the changer through the two callbacks of their shared init field. Init must succeed
 * before the other calls have an effect, and Release drops the states again.
 */
#include "characters/enemy_ai/enemy_ai_fsm.h"

#include "characters/enemy_ai/enemy_ai_states.h"
#include "data/records/ai_records.h"
#include "data/records/enemy_records.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Log;
using Engine::Text::Format;

namespace {

constexpr Quillane::LogClassPrinter LOG("EnemyAIFSM", "321295");

std::nullptr_t ReportMissing(std::string_view error) {
    Log::Error(error);
    return nullptr;
}

}  // namespace

void EnemyAIFSM::Init(Engine::Component* owner, EEnemyType enemyType, IEnemyActions& actions, IEnemyStat& stat,
                      int pathID, StateListener onChangeDoneState) {
    Release();
    _onChangeDoneState = std::move(onChangeDoneState);
    const auto stateSet = CreateStateSet(enemyType);
    if (!stateSet) {
        Log::Error("[EnemyAIFSM - Init] stateSet가 null입니다. CreateStateSet을 확인해주세요.");
        return;
    }

    // Release leaves the changer's current state as it was. An enemy reused after it ended in Dead
    // would draw Regen below; a fresh changer starts at Unknown, whose single follower is Idle.
    _stateChanger = {};
    // The states keep a bare pointer to this field and its callbacks capture this, so the machine
    // must stay at one address while they are in use.
    const EnemyAIStateInitField* initField = &_initField.emplace(
        actions, stat, [this] { _stateChanger.ChangeStateByCurrentState(); },
        [this](EEnemyAIStateType type) { _stateChanger.ChangeStateForced(type); }, pathID);
    // EnemyAIState::_Init casts back to exactly const EnemyAIStateInitField*, so a pointer without
    // the const would be rejected there.
    Init(stateSet, owner, initField);
    _states = stateSet;

    _stateChanger.Init(
        std::bind_front(&EnemyAIFSM::OnChangeState, this), std::bind_front(&EnemyAIFSM::ChangeStateWithReadiness, this),
        [this](EEnemyAIStateType type) { return FindAIState(type) != nullptr; },
        std::bind_front(&EnemyAIFSM::CanStartState, this));
    _stateChanger.ChangeStateByCurrentState();
}

void EnemyAIFSM::Release() {
    // Must come before _states is cleared, since StopWaits finds the waits through it.
    StopWaits();
    SimpleStateMachine::Release();
    _states = nullptr;
    _stateChanger.Release();
}

void EnemyAIFSM::Die() {
    // The waits are dropped before the change because Dead may start a wait of its own, which
    // leads to Regen. A second Die must leave that wait alone, or the enemy would stay in Dead.
    if (!_stateChanger.IsOutOfPlay()) StopWaits();
    _stateChanger.ChangeStateOnDie();
}

void EnemyAIFSM::Regen(float regenTime) {
    // The time is set before the change, because entering Regen sets the strategy going.
    if (EnemyAIState_Regen* regenState = RegenState()) regenState->SetRegenTime(regenTime);
    if (!_stateChanger.IsOutOfPlay()) StopWaits();
    _stateChanger.ChangeStateOnRegen();
}

float EnemyAIFSM::GenElapsedTime() const {
    const EnemyAIState_Regen* regenState = RegenState();
    return regenState ? regenState->GenElapsedTime() : 0.0f;
}

std::shared_ptr<EnemyAIFSM::StateSet> EnemyAIFSM::CreateStateSet(EEnemyType type) const {
    const EnemyUnitData* enemyData = EnemyUnitData::GetDataByEnemyType(type);
    if (!enemyData)
        return ReportMissing("[EnemyAIFSM - CreateStateSet] enemyData가 null입니다. EnemyUnitData을 확인해주세요.");
    const auto* groupDatas = AIStateGroupData::TryGetDatas(enemyData->ai_state_group);
    if (!groupDatas)
        return ReportMissing("[EnemyAIFSM - CreateStateSet] groupDatas가 null입니다. AIStateGroupData을 확인해주세요.");

    auto stateSet = std::make_shared<StateSet>();
    // One missing row or unknown type discards the whole set. A repeated type does not: of Idle,
    // Move, Idle the third is logged and dropped.
    for (const AIStateGroupData* groupData : *groupDatas) {
        const AIStateData* data = AIStateData::TryGetData(groupData->state_id);
        if (!data)
            return ReportMissing("[EnemyAIFSM - CreateStateSet] data가 null입니다. AIStateData와 시트를 확인해주세요.");
        auto state = CreateState(data->StateType(), data->id);
        if (!state)
            return ReportMissing(
                "[EnemyAIFSM - CreateStateSet] state가 null입니다. CreateState 메소드를 확인해주세요.");

        if (stateSet->TryGet(data->StateType())) {
            LOG.Error("Group {0} has a second {1} state; the first one stays.", groupData->group, data->StateType());
        } else {
            stateSet->insert_or_assign(data->StateType(), std::move(state));
        }
    }
    return stateSet;
}

// The casts in RegenState and CanStartState rely on the class that is made here for a type.
std::shared_ptr<EnemyAIState> EnemyAIFSM::CreateState(EEnemyAIStateType stateType, int stateId) const {
    switch (stateType) {
        case EEnemyAIStateType::Idle: return std::make_shared<EnemyAIState_Idle>(stateId);
        case EEnemyAIStateType::Move: return std::make_shared<EnemyAIState_Move>(stateId);
        case EEnemyAIStateType::Dead: return std::make_shared<EnemyAIState_Dead>(stateId);
        case EEnemyAIStateType::Regen: return std::make_shared<EnemyAIState_Regen>(stateId);
        case EEnemyAIStateType::Return: return std::make_shared<EnemyAIState_Return>(stateId);
        case EEnemyAIStateType::Chase: return std::make_shared<EnemyAIState_Chase>(stateId);
        case EEnemyAIStateType::Battle: return std::make_shared<EnemyAIState_Battle>(stateId);
        case EEnemyAIStateType::Flee: return std::make_shared<EnemyAIState_Flee>(stateId);
        default:
            Log::Error(
                "[EnemyAIFSM - CreateState] stateType타입 상태가 구현되지 않았습니다. CreateState을 확인해주세요.");
            return nullptr;
    }
}

EnemyAIState* EnemyAIFSM::FindAIState(EEnemyAIStateType type) const {
    const auto* entry = _states ? _states->TryGet(type) : nullptr;
    return entry ? static_cast<EnemyAIState*>(entry->get()) : nullptr;
}

EnemyAIState_Regen* EnemyAIFSM::RegenState() const {
    return static_cast<EnemyAIState_Regen*>(FindAIState(EEnemyAIStateType::Regen));
}

void EnemyAIFSM::OnChangeState(EEnemyAIStateType targetType) {
    ChangeState(targetType);
    if (_onChangeDoneState) _onChangeDoneState(targetType);
}

void EnemyAIFSM::ChangeStateWithReadiness(EEnemyAIStateType currentType, EEnemyAIStateType targetType) {
    if (EnemyAIState* state = FindAIState(currentType)) state->ChangeStateByTrigger(targetType);
}

// Chase and Flee are the two states with a start condition. Other types yield false, so
// TryChangeStateByExist cannot enter them.
bool EnemyAIFSM::CanStartState(EEnemyAIStateType type) const {
    const EnemyAIState* state = FindAIState(type);
    if (!state) {
        LOG.Error("존재하지 않는 상태를 찾으려고 시도했습니다. type : {0}", type);
        return false;
    }
    if (type == EEnemyAIStateType::Chase) return static_cast<const EnemyAIState_Chase*>(state)->CanStartChase();
    if (type == EEnemyAIStateType::Flee) return static_cast<const EnemyAIState_Flee*>(state)->CanStateFlee();
    return false;
}

void EnemyAIFSM::StopWaits() {
    if (!_states) return;
    // Goes through the whole set, not just the current state, because a state that was left may
    // still have a wait running.
    for (const auto& [type, state] : *_states) static_cast<EnemyAIState&>(*state).StopWaits();
}

}  // namespace Tarnwick
