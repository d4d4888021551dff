#pragma once

#include "session/states/game_manager_state.h"

namespace Tarnwick {

/// The program is going to the background: saves everything and returns to play.
class GameManagerState_Pause final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::Pause; }

private:
    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;
    void Save() const;
};

/// The program is ending: saves everything, or wipes everything if a developer has asked for that.
class GameManagerState_Quit final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::Quit; }

private:
    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;
    void Save() const;
};

}  // namespace Tarnwick
