#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class AbilityManager;
class AllyUnitManager;
class CamController;
class CameraTour;
class CaveController;
class CutsceneManager;
class EggHatcherManager;
class EnemyManager;
class NestManager;
class PlayableCharacter;
class PlayerStatView;
class UIManager;
class ZoneManager;

/// What all the states of a session share.
class GameManagerField {
public:
    // From the scene; any that it leaves out is looked for, or else made from its template.
    Engine::OptionalRef<PlayableCharacter> Player;
    Engine::OptionalRef<Tarnwick::UIManager> UIManager;
    Engine::OptionalRef<Tarnwick::CaveController> CaveController;

    // Made by the set-up.
    std::shared_ptr<Tarnwick::EnemyManager> EnemyManager;
    std::shared_ptr<Tarnwick::ZoneManager> ZoneManager;
    std::shared_ptr<Tarnwick::AbilityManager> AbilityManager;
    std::shared_ptr<Tarnwick::AllyUnitManager> AllyUnitManager;
    std::shared_ptr<Tarnwick::CutsceneManager> CutsceneManager;
    std::shared_ptr<Tarnwick::NestManager> NestManager;
    std::shared_ptr<Tarnwick::EggHatcherManager> EggHatcherManager;
    Engine::Ref<PlayerStatView> StatView;
    std::shared_ptr<CameraTour> Tour;

    /// Until the set-up has finished, a save would write defaults over the player's progress.
    bool IsSetUp = false;
    /// Whether normal play is the current state.
    bool IsInGame = false;
    /// A stone has been gathered while another state was current, and waits to be shown.
    bool IsGatherStonePending = false;

    const Engine::Ref<CamController>& Cam() const { return _cam; }
    /// Where the dinosaur starts, and returns after a defeat.
    const Engine::Ref<Engine::Transform>& StartTf() const { return _startTf; }
    /// Where it starts until it has first found its way home.
    const Engine::Ref<Engine::Transform>& OpeningTf() const { return _openingTf; }

    ENGINE_FIELDS(GameManagerField, Player, UIManager, CaveController, _cam, _startTf, _openingTf)

private:
    Engine::Ref<CamController> _cam;
    Engine::Ref<Engine::Transform> _startTf;
    Engine::Ref<Engine::Transform> _openingTf;
};

}  // namespace Tarnwick
