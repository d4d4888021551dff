/*
 * Lets a state ask for a change of state, either at once or after it has stood still for its
 * readiness time. ChangeState asks for a natural change, ChangeStateByTrigger for a named target;
 * both end in a callback of the init field that _Init stores. One wait runs at a time, and
 * requests made during it are dropped.
 */
#include "characters/enemy_ai/enemy_ai_state.h"

#include "characters/enemy_ai/strategies/enemy_strategy.h"
#include "data/records/ai_records.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("EnemyAIState", "9271d4");

}  // namespace

void EnemyAIState::_Init(const std::any& initParam) {
    if (!initParam.has_value()) {
        LOG.Error("initParam이 null입니다. 상태 초기화 파라미터를 확인하세요.");
        return;
    }
    const auto* initField = std::any_cast<const EnemyAIStateInitField*>(&initParam);
    // The first test catches a value of another type, the second a null pointer of the right type.
    if (!initField || !*initField) {
        LOG.Error("initParam이 EnemyAIStateInitField가 아닙니다. 상태 초기화 파라미터를 확인하세요.");
        return;
    }
    _initField = *initField;
    // Without a row the time stays at its default of 0, and changes then happen at once.
    if (const AIStateData* data = FindStateData(_id, "EnemyAIState", "_Init")) _readinessTime = data->readiness_time;
}

void EnemyAIState::_Release() {
    _initField = nullptr;
    _coWaitReadniessTime = nullptr;
}

void EnemyAIState::ChangeState() {
    if (_stateKey == EEnemyAIStateType::Unknown) {
        LOG.Error("StateKey가 Unknown입니다. 상태 초기화 부분을 확인해주세요.");
        return;
    }
    // With a readiness time of 1.5, the first call starts the wait and further calls in those 1.5
    // seconds do nothing.
    if (!_initField || IsReadiness()) return;

    if (_readinessTime <= 0.0f) {
        _initField->OnChangeState()();
    } else {
        _coWaitReadniessTime = StartCoroutine(Co_WaitReadinessTime());
    }
}

void EnemyAIState::ChangeStateByTrigger(EEnemyAIStateType targetType) {
    if (targetType == EEnemyAIStateType::Unknown) {
        LOG.Error("targetType가 Unknown입니다. 상태 초기화 부분을 확인해주세요.");
        return;
    }
    if (!_initField || IsReadiness()) return;

    if (_readinessTime <= 0.0f) {
        ChangeStateForced(targetType);
    } else {
        _coWaitReadniessTime = StartCoroutine(Co_WaitReadinessTimeForced(targetType));
    }
}

void EnemyAIState::ChangeStateForced(EEnemyAIStateType stateType) {
    if (stateType == EEnemyAIStateType::Unknown) {
        LOG.Error("stateType이 Unknown입니다. 상태 초기화 부분을 확인해주세요.");
        return;
    }
    if (_initField) _initField->OnChangeStateForced()(stateType);
}

Engine::Routine EnemyAIState::Co_WaitReadinessTime() {
    co_await StandReady(AnimData::Trigger(EAnimType::Idle));
    // The state may have been released during the wait, which clears the field.
    if (_initField) _initField->OnChangeState()();
}

Engine::Routine EnemyAIState::Co_WaitReadinessTimeForced(EEnemyAIStateType targetType) {
    co_await StandReady(DrawIdleVariation());
    // This target was fixed when the wait began, whereas a natural change is drawn when the wait
    // ends.
    ChangeStateForced(targetType);
}

Engine::Wait EnemyAIState::StandReady(const AnimData& animData) const {
    _initField->Actions().PlayAnimation(_stateKey, animData);
    _initField->Actions().StopMovement(_stateKey);
    return Engine::Seconds(_readinessTime);
}

}  // namespace Tarnwick
