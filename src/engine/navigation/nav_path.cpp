#include "engine/navigation/nav_path.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace Engine {

namespace {

constexpr int MAX_POLYGONS = 512;
constexpr int MAX_CORNERS = 128;
constexpr int CORNERS_AHEAD = 3;
constexpr int POLYGONS_PER_STRIDE = 16;
constexpr float JUMP_TOLERANCE = 0.001f;
constexpr float SHORT_CUT_RANGE = 30.0f;

}  // namespace

NavPath::NavPath() : _corridor(std::make_unique<dtPathCorridor>()) {
    _corridor->init(MAX_POLYGONS + 1);
}

NavPath::~NavPath() = default;

void NavPath::Plan(const NavMesh& mesh, const NavPoint& start, const NavPoint& goal) {
    const dtNavMeshQuery& query = *mesh._query;
    std::array<dtPolyRef, MAX_POLYGONS> polygons;
    int count = 0;

    // A search between polygon edges bends even on open ground, so the straight line is tried first.
    float reached = 0.0f;
    Vector3 wallNormal;
    query.raycast(start.polygon, &start.position.x, &goal.position.x, mesh._filter.get(), &reached, &wallNormal.x,
                  polygons.data(), &count, MAX_POLYGONS);
    if (count == 0 || polygons[count - 1] != goal.polygon) {
        query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, mesh._filter.get(),
                       polygons.data(), &count, MAX_POLYGONS);
    }
    if (count == 0) polygons[count++] = start.polygon;

    Vector3 end = goal.position;
    _isPartial = polygons[count - 1] != goal.polygon;
    if (_isPartial) query.closestPointOnPoly(polygons[count - 1], &goal.position.x, &end.x, nullptr);
    _corridor->reset(start.polygon, &start.position.x);
    _corridor->setCorridor(&end.x, polygons.data(), count);
    _goal = goal;
    _straightenedIn = 0;
}

Vector3 NavPath::End() const {
    return glm::make_vec3(_corridor->getTarget());
}

NavPath::Leg NavPath::NextLeg(const NavMesh& mesh) {
    std::array<Vector3, CORNERS_AHEAD> corners;
    std::array<unsigned char, CORNERS_AHEAD> flags;
    std::array<dtPolyRef, CORNERS_AHEAD> polygons;
    const auto findCorners = [&] {
        return _corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), CORNERS_AHEAD, mesh._query.get(),
                                      mesh._filter.get());
    };

    int count = findCorners();
    if (count > 1 && std::exchange(_straightenedIn, _corridor->getFirstPoly()) != _corridor->getFirstPoly()) {
        _corridor->optimizePathVisibility(&corners[1].x, SHORT_CUT_RANGE, mesh._query.get(), mesh._filter.get());
        count = findCorners();
    }
    if (count == 0) return {End(), true};
    return {corners[0], (flags[0] & DT_STRAIGHTPATH_END) != 0};
}

float NavPath::Length(const NavMesh& mesh) const {
    std::array<Vector3, MAX_CORNERS> corners;
    int count = 0;
    mesh._query->findStraightPath(_corridor->getPos(), _corridor->getTarget(), _corridor->getPath(),
                                  _corridor->getPathCount(), &corners[0].x, nullptr, nullptr, &count, MAX_CORNERS);
    float length = 0.0f;
    for (int i = 1; i < count; ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavPoint NavPath::Advance(const NavMesh& mesh, const Vector3& position) {
    std::array<dtPolyRef, POLYGONS_PER_STRIDE> ahead{};
    std::copy_n(_corridor->getPath(), std::min(_corridor->getPathCount(), POLYGONS_PER_STRIDE), ahead.begin());
    const NavPoint start{glm::make_vec3(_corridor->getPos()), _corridor->getFirstPoly()};
    _corridor->movePosition(&position.x, mesh._query.get(), mesh._filter.get());
    NavPoint place{glm::make_vec3(_corridor->getPos()), _corridor->getFirstPoly()};
    // Rounding can leave a point on an edge inside neither polygon, and Detour then jumps to the nearest wall.
    const float stride = glm::distance(start.position, position);
    const bool hasJumped = glm::distance(place.position, position) > stride + JUMP_TOLERANCE;
    if (hasJumped) place = mesh.Nearest(position, stride).value_or(start);
    // Walking along an edge may end in the polygon beside the corridor, which would then lead back the way it came.
    if (hasJumped || std::ranges::find(ahead, place.polygon) == ahead.end()) Plan(mesh, place, _goal);
    return place;
}

}  // namespace Engine
