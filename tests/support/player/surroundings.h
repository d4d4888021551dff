#pragma once

#include <vector>

#include "engine/engine.h"

namespace Tarnwick {
class BuildingBase;
class EnemyCharacter;
class GameManager;
class LavaGround;
class Nest;
class NPC;
class PlayableCharacter;
class PurchasePlace;
class QuestPanelView;
}  // namespace Tarnwick

namespace Testing {

/// The things of the play scene that the scripted player looks at. They are found once, and are read only.
struct Surroundings {
    template <class T>
    using List = std::vector<Engine::Ref<const T>>;

    /// The session must have started.
    Surroundings();

    Engine::Vector3 Position() const;
    /// In a straight line along the ground.
    float DistanceTo(Engine::Vector3 point) const;
    /// Whether the main camera shows the point.
    static bool IsOnScreen(Engine::Vector3 point);

    Engine::Ref<const Tarnwick::GameManager> game;
    Engine::Ref<const Tarnwick::PlayableCharacter> dinosaur;
    Engine::Ref<const Tarnwick::QuestPanelView> questPanel;
    List<Tarnwick::EnemyCharacter> enemies;
    List<Tarnwick::BuildingBase> sites;
    List<Tarnwick::PurchasePlace> pads;
    List<Tarnwick::Nest> nests;
    List<Tarnwick::NPC> givers;
    List<Tarnwick::LavaGround> lava;
};

}  // namespace Testing
