#pragma once

#include <functional>
#include <utility>

#include "characters/enemy_ai/enemy_actions.h"
#include "characters/enemy_ai/enemy_stat.h"

namespace Tarnwick {

/// What every state and strategy of one enemy is handed. The machine owns it, and it outlives them all.
class EnemyAIStateInitField {
public:
    using ForcedChange = std::function<void(EEnemyAIStateType)>;

    EnemyAIStateInitField(IEnemyActions& actions, IEnemyStat& stat, std::function<void()> onChangeState,
                          ForcedChange onChangeStateForced, int pathID)
        : _actions(actions),
          _stat(stat),
          _onChangeState(std::move(onChangeState)),
          _onChangeStateForced(std::move(onChangeStateForced)),
          _pathID(pathID) {}

    IEnemyActions& Actions() const { return _actions; }
    IEnemyStat& Stat() const { return _stat; }
    /// Asks for a natural change.
    const std::function<void()>& OnChangeState() const { return _onChangeState; }
    const ForcedChange& OnChangeStateForced() const { return _onChangeStateForced; }
    /// -1 for an enemy without a path.
    int PathID() const { return _pathID; }

private:
    IEnemyActions& _actions;
    IEnemyStat& _stat;
    std::function<void()> _onChangeState;
    ForcedChange _onChangeStateForced;
    int _pathID;
};

}  // namespace Tarnwick
