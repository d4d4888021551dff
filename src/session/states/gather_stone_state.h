#pragma once

#include "session/states/game_manager_state.h"

namespace Tarnwick {

/// Freezes combat and flies the camera to the ancient stone, to show a gathered stone taking its place there. Left
/// early, it still sets the stone.
class GameManagerState_GatherStone final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::GatherStone; }

private:
    static constexpr float FIRST_WAIT_TIME = 1.0f;
    static constexpr float WAIT_UNLOCK_TIME = 3.5f;

    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;
    void _Finish(GameManagerStateType nextStateKey) override;

    void PlaySuccessMainQuest();
    Engine::Routine Co_PlaySuccessMainQuest(Engine::Ref<Engine::Transform> target);
    void PlayGatherStone() const;
    void ReturnControl() const;

    Engine::RoutineHandle _coPlaySuccessMainQuest;
};

}  // namespace Tarnwick
