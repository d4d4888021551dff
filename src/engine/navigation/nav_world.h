#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/system.h"
#include "engine/navigation/crowd_grid.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/layers.h"

namespace Engine {

class NavAgent;
class NavGround;
class NavKeepOut;

/// The contents of Settings/Navigation.
struct NavSettings {
    LayerMask obstacleLayers;
    float cellSize = 0.5f;
    float clearance = 0.5f;

    ENGINE_FIELDS(NavSettings, obstacleLayers, cellSize, clearance)
};

/// Keeps the navigation mesh in line with the scene, and moves the agents.
class NavWorld : public System {
public:
    NavWorld();
    ~NavWorld() override;

    void Add(NavGround& ground);
    void Remove(NavGround& ground);
    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }
    void Add(const NavKeepOut& circle) { _keepOuts.push_back(&circle); }
    void Remove(const NavKeepOut& circle) { std::erase(_keepOuts, &circle); }

    /// The mesh, baked first wherever ground or obstacles have changed.
    const NavMesh& CurrentMesh();
    /// What the mesh is made from: the ground, less the footprints of the obstacles as they stand now.
    NavGeometry Geometry() const;

private:
    /// An agent that takes up room, as it stood before this frame's walking.
    struct Bystander {
        const NavAgent* agent;
        Vector3 position;
    };

    void AfterUpdate() override;
    void GatherCrowd();
    Vector3 SidestepOf(const NavAgent& agent) const;
    /// The shortest move that takes an agent out of the circles, and off the others that make room.
    Vector3 RoomToMake(const NavAgent& agent) const;

    NavSettings _settings;
    NavMesh _mesh;
    std::vector<NavGround*> _grounds;
    std::vector<NavAgent*> _agents;
    std::vector<const NavKeepOut*> _keepOuts;
    std::optional<double> _bakeTime;  ///< When the mesh is next due.
    std::vector<Bystander> _crowd;
    CrowdGrid _crowdGrid;
    float _widestRadius = 0.0f;
};

}  // namespace Engine
