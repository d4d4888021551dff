#pragma once

#include "session/cutscenes/cutscene_manager.h"
#include "session/states/game_manager_state.h"

namespace Tarnwick {

/// Plays the opening cut-scene on the very first run, and on every later one passes straight on.
class GameManagerState_Opening final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::Opening; }

private:
    void _Init(const std::any& initParam) override;
    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;

    void OnPlayDoneOpenning();
    void Load();
    void Save() const;

    bool _isPlayed = false;
    CutsceneEventType _cutscenePlayResult = CutsceneEventType::Unknown;
};

}  // namespace Tarnwick
