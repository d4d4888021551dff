/*
 * Bakes the navigation mesh from the added grounds and the physics obstacles, and moves the agents
 * over it. Changes only set the time at which a bake falls due; the baking itself waits until
 * CurrentMesh is called, so an update in which nobody needs the mesh does not bake. Each update
 * first shifts the standing agents that should make room, then records where the crowd stands, and
 * then walks the others with a sidestep worked out from that record. The lists hold plain
 * pointers, so whatever is added must be removed before it is destroyed.
 */
#include "engine/navigation/nav_world.h"

#include <algorithm>
#include <array>

#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/navigation/baked_tiles.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_keep_out.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

constexpr float SMALLEST_CELL = 0.1f;
constexpr double SETTLE_TIME = 0.25;  // An obstacle that is still moving is not baked in every frame.
constexpr float WALKER_HEIGHT = 2.0f;
constexpr int FOOTPRINT_CORNERS = 12;
constexpr float SMALLEST_CROWD_RADIUS = 0.1f;
// Places in the crowd are stored as unsigned short, so this may not go above 65536.
constexpr int LARGEST_CROWD = 2048;
constexpr float CROWD_CELL_SIZE = 3.0f;
constexpr int MOST_NEIGHBOURS = 16;
constexpr float SHUFFLE_SPEED = 5.0f;
constexpr float SLIGHT_OVERLAP = 0.05f;

NavSettings LoadSettings() {
    const auto file = Resources::Load<NavSettings>("Settings/Navigation");
    return file ? *file : NavSettings();
}

/// A tile that the build made ahead for this geometry, if it left one.
std::optional<std::vector<unsigned char>> TileMadeAhead(const std::string& name) {
    static constexpr std::string_view EXTENSIONS[] = {BakedTiles::EXTENSION};
    const std::optional<ResourceFile> file = Resources::Locate(std::string(BakedTiles::FOLDER) + name, EXTENSIONS);
    // A tile that was not made ahead passes without a warning; one that is there but cannot be
    // read or unpacked is logged. Either way the caller gets nothing.
    if (!file) return std::nullopt;
    std::string reason;
    const std::optional<std::string> bytes = Files::Read(file->file, &reason);
    std::optional<std::vector<unsigned char>> tile = bytes ? BakedTiles::Unpack(*bytes) : std::nullopt;
    if (!tile) Log::Warning(file->file.string() + ": the navigation tile made ahead is damaged; it is baked again");
    return tile;
}

/// The shape seen from above, widened by `margin`.
GroundPolygon FootprintOf(const Convex& shape, float margin) {
    // The same for every footprint, and there are thousands on a map.
    static const std::array<Vector3, FOOTPRINT_CORNERS> OUTWARDS = [] {
        std::array<Vector3, FOOTPRINT_CORNERS> directions;
        for (int i = 0; i < FOOTPRINT_CORNERS; ++i) {
            // The half step gives 15, 45, 75 degrees and so on. For a box in line with the axes,
            // three directions in a row find the same corner, and the margin spreads them into a
            // bevel round it.
            const float angle = 2.0f * Math::PI * (static_cast<float>(i) + 0.5f) / FOOTPRINT_CORNERS;
            directions[i] = Vector3(std::cos(angle), 0.0f, std::sin(angle));
        }
        return directions;
    }();
    GroundPolygon outline;
    outline.reserve(FOOTPRINT_CORNERS);
    for (const Vector3& outwards : OUTWARDS) {
        const Vector3 point = shape.Farthest(outwards) + outwards * margin;
        outline.emplace_back(point.x, point.z);
    }
    return outline;
}

}  // namespace

// `_mesh` is built from `_settings`, which must therefore stay declared before it. A cell size of
// 0 becomes 0.1, and a negative clearance becomes 0.
NavWorld::NavWorld()
    : System(ESystemOrder::Navigation),
      _settings(LoadSettings()),
      _mesh(std::max(_settings.cellSize, SMALLEST_CELL), std::max(_settings.clearance, 0.0f), TileMadeAhead),
      _crowdGrid(LARGEST_CROWD, CROWD_CELL_SIZE) {}

NavWorld::~NavWorld() = default;

void NavWorld::Add(NavGround& ground) {
    _grounds.push_back(&ground);
    // Zero stands for a bake that is due at once, without the wait that moving obstacles get.
    _bakeTime = 0.0;
}

void NavWorld::Remove(NavGround& ground) {
    std::erase(_grounds, &ground);
    _bakeTime = 0.0;
}

const NavMesh& NavWorld::CurrentMesh() {
    PhysicsWorld& physics = Global<PhysicsWorld>();
    const PhysicsWorld::SolidChanges changes = physics.TakeSolidChanges();
    if (changes.edited.bits & _settings.obstacleLayers.bits) {
        _bakeTime = 0.0;
    } else if ((changes.moved.bits & _settings.obstacleLayers.bits) && _bakeTime != 0.0) {
        // Each further move puts the bake off again: after moves at 10.0 and 10.1 seconds it falls
        // due at 10.35. An empty time also differs from 0, so the first move starts the wait, but
        // a bake already due at once is not delayed.
        _bakeTime = Time::Unscaled() + SETTLE_TIME;
    }

    if (_bakeTime && *_bakeTime <= Time::Unscaled()) {
        _mesh.Rebuild(Geometry());
        physics.TakeSolidChanges();  // Those that the gathering itself came upon are baked.
        _bakeTime.reset();
    }
    return _mesh;
}

void NavWorld::AfterUpdate() {
    for (NavAgent* agent : _agents) {
        if (!agent->_makesRoom || agent->IsWalking()) continue;
        if (const Vector3 move = RoomToMake(*agent); move != Math::ZERO) {
            agent->Shuffle(CurrentMesh(), Math::ClampLength(move, SHUFFLE_SPEED * Time::Delta()));
        }
    }
    if (std::ranges::none_of(_agents, &NavAgent::IsWalking)) return;
    const NavMesh& mesh = CurrentMesh();
    // Taken after the shuffling and before anyone walks, so that each sidestep sees the other
    // agents where they stood, whichever of them walks first.
    GatherCrowd();
    for (NavAgent* agent : _agents) {
        if (agent->IsWalking()) agent->Walk(mesh, Time::Delta(), SidestepOf(*agent));
    }
}

NavGeometry NavWorld::Geometry() const {
    NavGeometry geometry;
    for (const NavGround* ground : _grounds) ground->AppendTo(geometry);
    for (const Convex& solid : Global<PhysicsWorld>().SolidsOn(_settings.obstacleLayers)) {
        const Vector3 reach = solid.Reach();
        // Solids wholly below the ground or above a walker's head are left out: a beam centred at
        // 3 that reaches 0.5 down ends at 2.5, above 2.
        if (solid.center.y + reach.y < 0.0f || solid.center.y - reach.y > WALKER_HEIGHT) continue;
        // The margin keeps a thin wall from slipping between the centres of two cells.
        geometry.obstacles.push_back(FootprintOf(solid, _settings.cellSize * 0.5f));
    }
    return geometry;
}

void NavWorld::GatherCrowd() {
    _crowd.clear();
    _crowdGrid.Clear();
    _widestRadius = 0.0f;
    for (const NavAgent* agent : _agents) {
        if (agent->Radius() < SMALLEST_CROWD_RADIUS || _crowd.size() == LARGEST_CROWD) continue;
        const Vector3 position = Math::Flat(agent->GetTransform().Position());
        // The grid stores the place that the agent is about to take in `_crowd`, so the two must
        // be cleared and filled together.
        _crowdGrid.Add(static_cast<unsigned short>(_crowd.size()), position.x, position.z);
        _crowd.push_back({agent, position});
        _widestRadius = std::max(_widestRadius, agent->Radius());
    }
}

Vector3 NavWorld::SidestepOf(const NavAgent& agent) const {
    if (agent.Radius() < SMALLEST_CROWD_RADIUS) return Math::ZERO;
    const Vector3 position = Math::Flat(agent.GetTransform().Position());
    // Twice the touching distance to the widest agent, beyond which nobody in the crowd can push.
    const float range = 2.0f * (agent.Radius() + _widestRadius);
    std::array<unsigned short, MOST_NEIGHBOURS> found;
    const int count =
        _crowdGrid.Query(position.x - range, position.z - range, position.x + range, position.z + range, found);
    Vector3 push = Math::ZERO;
    // It starts to give way at twice the distance at which the two would touch.
    const auto giveWay = [&](Vector3 other, float touching) {
        const Vector3 away = position - other;
        // For two agents of radius 0.5, which touch at 1, the push is 0 at a distance of 2, half
        // at 1.5 and full from 1 inwards.
        push += Math::Normalize(away) * Math::Clamp01(2.0f - glm::length(away) / touching);
    };
    for (int i = 0; i < count; ++i) {
        const Bystander& other = _crowd[found[i]];
        if (other.agent != &agent) giveWay(other.position, agent.Radius() + other.agent->Radius());
    }
    for (const NavKeepOut* circle : _keepOuts) {
        if (agent._makesRoom) giveWay(Math::Flat(circle->GetTransform().Position()), circle->Radius());
    }
    return Math::ClampLength(push, 1.0f);
}

Vector3 NavWorld::RoomToMake(const NavAgent& agent) const {
    Vector3 move = Math::ZERO;
    const auto keepAway = [&](const Component& other, float distance) {
        const Vector3 away = Math::Flat(agent.GetTransform().Position() - other.GetTransform().Position());
        // Adds the depth of the overlap, outwards: 2 from the centre of a circle of radius 3 gives
        // a move of 1. Beyond the distance it adds nothing.
        move += Math::Normalize(away) * std::max(distance - glm::length(away), 0.0f);
    };
    for (const NavKeepOut* circle : _keepOuts) keepAway(*circle, circle->Radius());
    for (const NavAgent* other : _agents) {
        if (other != &agent && other->_makesRoom) keepAway(*other, agent.Radius());
    }
    // Tiny overlaps are left alone, so that a standing agent does not keep shifting over them.
    return glm::length(move) > SLIGHT_OVERLAP ? move : Math::ZERO;
}

}  // namespace Engine
