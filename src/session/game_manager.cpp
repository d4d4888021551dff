/*
 * Drives the game's state machine from the engine's component calls. `Start` builds it and enters
 * the `Init` state, `Update` passes each update on, and pausing or quitting the application
 * becomes a change of state. The machine is set up with the manager's `_field`, and pausing and
 * quitting change nothing until its `IsSetUp` is true.
 */
#include "session/game_manager.h"

#include "app/analytics/analytics_helper.h"
#include "characters/player/playable_character.h"
#include "engine/engine.h"
#include "session/camera/cam_controller.h"
#include "session/states/fail_state.h"
#include "session/states/gather_stone_state.h"
#include "session/states/in_game_state.h"
#include "session/states/init_state.h"
#include "session/states/level_up_state.h"
#include "session/states/opening_state.h"
#include "session/states/saving_states.h"
#include "ui/ui_manager.h"
#include "world/places/cave_controller.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(GameManager)

void GameManagerFSM::Init(Component& owner, GameManagerField& field) {
    Init(MakeStateSet<GameManagerState_Init, GameManagerState_Opening, GameManagerState_InGame, GameManagerState_Fail,
                      GameManagerState_LevelUp, GameManagerState_Quit, GameManagerState_Pause,
                      GameManagerState_GatherStone>(),
         &owner, &field);
    // The states must be in place before this, since it enters one of them.
    ChangeState(GameManagerStateType::Init);
}

GameManagerStateType GameManager::CurrentStateKey() const {
    return _fsm ? _fsm->CurrentStateKey() : GameManagerStateType::Unknown;
}

void GameManager::Release() {
    StopAllRoutines();
    // Moving the pointer out leaves `_fsm` null while the machine is released, so code that calls
    // back here finds none, and a second call releases nothing.
    if (const auto fsm = std::move(_fsm)) fsm->Release();
}

void GameManager::Start() {
    AnalyticsHelper::Init();
    // Stored before its `Init`, which already enters the first state.
    _fsm = std::make_unique<GameManagerFSM>();
    _fsm->Init(*this, _field);
}

void GameManager::Update() {
    if (_fsm) _fsm->Update();
}

void GameManager::OnApplicationPause(bool isPaused) {
    // Resuming is ignored; only the start of a pause changes the state.
    if (!isPaused || !_fsm || !_field.IsSetUp) return;

    // The pause state returns to play, which would cut these three short.
    const GameManagerStateType state = CurrentStateKey();
    using enum GameManagerStateType;
    if (state != Opening && state != Fail && state != LevelUp) _fsm->ChangeState(Pause);
}

void GameManager::OnApplicationQuit() {
    if (!_fsm) {
        Log::Error("[GameManager] - [OnApplicationQuit] GameManagerFSM이/가 null입니다.");
        return;
    }
    // Unlike pausing, quitting makes no exception for the current state.
    if (_field.IsSetUp) _fsm->ChangeState(GameManagerStateType::Quit);
}

}  // namespace Tarnwick
