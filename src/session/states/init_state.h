#pragma once

#include <optional>

#include "session/hooks/screen_hooks.h"
#include "session/hooks/tutorial_guide.h"
#include "session/states/game_manager_state.h"

namespace Tarnwick {

/// Brings the whole play scene up, in one frame and in a fixed order, and hands over to the opening. It is never
/// current again, but what it has hooked up serves the whole session.
class GameManagerState_Init final : public GameManagerState {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::Init; }

private:
    void _Start(GameManagerStateType preStateKey, const std::any& startParam) override;

    /// Stores the player's country in the profile, then calls back.
    void SetCountry(std::function<void()> doneCallback);
    static void Init_Pool();
    /// Finds or makes what the scene has left out; false if something is still missing.
    bool CheckRef();
    void OnShopReady() const;

    void Init_Field();
    // Its stretches, in order.
    void InitFieldAndPlayer();
    void InitProgressAndViews();
    void InitAllyUnits() const;
    void InitHooks();
    void ApplyPlayerGrowth() const;
    void InitTreasureBoxManager() const;

    Engine::Routine InvokeDelay_InitZone() const;
    /// Shows the gathering of a stone now, or as soon as play resumes.
    void ChangeStateGatherStone();

    std::optional<TutorialGuide> _tutorialGuide;
    std::optional<ScreenHooks> _hooks;
};

}  // namespace Tarnwick
