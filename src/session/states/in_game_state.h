#pragma once

#include <optional>

#include "session/cutscenes/cutscene_manager.h"
#include "session/states/game_manager_state.h"

namespace Tarnwick {

/// Normal play, to which every other state returns. Deaths, levels and hatchers are heard only while it is current.
class GameManagerState_InGame final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::InGame; }

private:
    /// The time that the dinosaur takes to wake after the opening.
    static constexpr float WAIT_INGAME_TIME = 2.0f;

    /// `startParam` is empty, or the opening's `CutsceneEventType`.
    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;
    void _Finish(GameManagerStateType nextStateKey) override;

    void ProcessOpeningEvent(CutsceneEventType type);
    Engine::Routine Co_LateRegistActionAndShowInGameView();
    void RegistActionAndShowInGameView();
    void SetHooks(bool isHooked);
    /// Goes on to whatever happened while another state was current.
    void CatchUp();
    /// A level gained in another state has no presentation and no rewards, but it does bring its strength and its zone,
    /// and it is counted, since the main quests wait on that count.
    void SettleMissedLevels();

    void OnPlayerDie();
    void OnChangedLevel();
    void OnEnterEggHatcher() const;
    void OnExitEggHatcher() const;
    void OnClickUpgradeBtn() const;
    void Refresh_BottomUI() const;

    Engine::RoutineHandle _coLateRegist;
    std::optional<int> _levelAtExit;
    int _missedLevels = 0;
};

}  // namespace Tarnwick
