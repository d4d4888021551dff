#pragma once

#include "foundation/states/simple_state.h"
#include "session/game_manager_field.h"
#include "session/game_manager_state_type.h"

namespace Tarnwick {

class LevelUpStatData;

/// The base of a session's states. Their routines run on the `GameManager`.
class GameManagerState : public Quillane::SimpleState<GameManagerStateType> {
public:
    GameManagerStateType StateKey() const override { return GameManagerStateType::Unknown; }

protected:
    /// `initParam` is a `GameManagerField*`.
    void _Init(const std::any& initParam) override;
    void _Release() override { Field = nullptr; }

    /// Whether there is a `Field`; logs `error` if not.
    bool HasField(std::string_view error) const;

    /// Replaces what the dinosaur's level adds to its stats. With `isShow`, the main gains pop up over it.
    void ChangeStatByLevelUp(const LevelUpStatData* data, bool isShow) const;
    /// Plays the dinosaur's growth to a level, and sizes what goes with it: its aura, its allies, the tutorial's arrow.
    void Grow(int level) const;
    /// Sizes the treasure boxes for the player's level.
    static void FitTreasureBoxes(int level);
    /// Sizes the aura of a video buff for the player's level.
    static void FitBuffEffect(int level);
    /// Shows or hides all that lies over the field besides the HUD: tutorial, offers, side buttons, quests, toasts.
    static void SetOverlaysVisible(bool isVisible);
    void SnapCameraToPlayer() const;

    GameManagerField* Field = nullptr;
};

}  // namespace Tarnwick
