#pragma once

#include "session/states/game_manager_state.h"

namespace Tarnwick {

class LevelUpView;

/// Presents a new level: the dinosaur grows, the banner and the rewards come, and the camera flies to the zone that
/// the level opens. Left early, it still opens the zone.
class GameManagerState_LevelUp final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::LevelUp; }

private:
    static constexpr float WAIT_CHANGE_MODEL_TIME = 0.8f;
    static constexpr float WAIT_SHOW_VIEW_TIME = 0.4f;
    static constexpr float LEVELUP_FX_WAIT_TIME = 2.5f;
    static constexpr float CHANGE_TARGET_DELAY = 0.25f;
    static constexpr float UNLOCK_WAIT_TIME = 0.75f;
    static constexpr float RETURN_WAIT_TIME = 1.0f;

    void _Init(const std::any& initParam) override;
    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;
    void _Update() override;
    void _Finish(GameManagerStateType nextStateKey) override;

    /// Starts the sequence for the current level, unless one is running.
    void PlayLevelUpSquence();
    Engine::Routine Co_PlayLevelUpSquence(int level);
    Engine::Routine Co_Grow(int level) const;
    Engine::Routine Co_ClaimRewards(int level);
    Engine::Routine Co_OpenZone(int level, Engine::Ref<Engine::Transform> unlockCamTf) const;
    void ReturnCamera(int level) const;

    Engine::Ref<LevelUpView> _levelUpView;
    Engine::RoutineHandle _coPlayLevelUpSquence;
    bool _isBattlePaused = false;
};

}  // namespace Tarnwick
