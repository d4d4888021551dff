#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/states/simple_state_machine.h"
#include "session/game_manager_field.h"
#include "session/game_manager_state_type.h"

namespace Tarnwick {

/// The machine of a session's eight states.
class GameManagerFSM : public Quillane::SimpleStateMachine<GameManagerStateType> {
public:
    using SimpleStateMachine::Init;

    /// Builds the states and runs the set-up, which goes on into the opening or into play before this returns.
    void Init(Engine::Component& owner, GameManagerField& field);
};

/// Runs a play session. It is the heart of the play scene, and saves the game on a pause or a quit.
class GameManager : public Engine::Component {
public:
    const GameManagerField& Field() const { return _field; }
    /// `Unknown` before it has started and after `Release`.
    GameManagerStateType CurrentStateKey() const;

    void Release();

private:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    GameManagerField _field;
    std::unique_ptr<GameManagerFSM> _fsm;

    ENGINE_COMPONENT(GameManager, Engine::Component, _field)
};

}  // namespace Tarnwick
