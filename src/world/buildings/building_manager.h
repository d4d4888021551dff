#pragma once

namespace Engine {
class Transform;
}

namespace Tarnwick {

class BuildingContainer;

/// Sets up and saves the buildings of the scene's `BuildingContainer`.
class BuildingManager {
public:
    /// Needs the event counters loaded. Only the first call acts.
    static void Init();
    static void Save();
    static void SetContainer(BuildingContainer* container);
    /// Null when no building has that id.
    static Engine::Transform* GetBuildingTF(int id);
};

}  // namespace Tarnwick
