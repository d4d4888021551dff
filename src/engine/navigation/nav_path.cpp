#include "engine/navigation/nav_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr int MAX_POLYGONS = 512;
constexpr std::size_t MAX_KEPT = MAX_POLYGONS + 1;
constexpr int MAX_CORNERS = 128;
constexpr int CORNERS_AHEAD = 3;
constexpr int POLYGONS_PER_STRIDE = 16;
constexpr int POLYGONS_PER_SHORT_CUT = 32;
constexpr float JUMP_TOLERANCE = 0.001f;
constexpr float SHORT_CUT_RANGE = 30.0f;
constexpr float ON_CORNER = 0.01f;

/// Where the walker's chain and the polygons that it went through last meet, as the latest place in the chain and
/// the earliest in those it went through.
std::optional<std::pair<std::size_t, std::size_t>> LastShared(std::span<const unsigned> chain,
                                                              std::span<const unsigned> through) {
    for (std::size_t i = chain.size(); i-- > 0;) {
        if (const auto found = std::ranges::find(through, chain[i]); found != through.end()) {
            return std::pair(i, static_cast<std::size_t>(found - through.begin()));
        }
    }
    return std::nullopt;
}

}  // namespace

NavPath::NavPath() {
    // Room for a whole chain and a short cut on top, so that walking never allocates.
    _polygons.reserve(MAX_KEPT + POLYGONS_PER_SHORT_CUT);
}

void NavPath::Plan(const NavMesh& mesh, const NavPoint& start, const NavPoint& goal) {
    const NavPolygons& query = mesh._polygons;
    std::array<unsigned, MAX_POLYGONS> polygons;

    // A search between polygon edges bends even on open ground, so the straight line is tried first.
    float reached = 0.0f;
    int count = query.Raycast(start.polygon, start.position, goal.position, reached, polygons);
    if (count == 0 || polygons[count - 1] != goal.polygon) {
        count = query.FindPath(start.polygon, goal.polygon, start.position, goal.position, polygons);
    }
    if (count == 0) polygons[count++] = start.polygon;

    _end = goal.position;
    _isPartial = polygons[count - 1] != goal.polygon;
    if (_isPartial && query.IsValid(polygons[count - 1])) _end = query.ClosestPoint(polygons[count - 1], goal.position);
    _position = start.position;
    _polygons.assign(polygons.begin(), polygons.begin() + count);
    _goal = goal;
    _straightenedIn = 0;
}

int NavPath::CornersAhead(const NavPolygons& query, std::span<NavCorner> corners) const {
    int count = query.StraightPath(_position, _end, _polygons, corners);
    const auto isUnderfoot = [this](const Vector3& corner) {
        const float dx = _position.x - corner.x;
        const float dz = _position.z - corner.z;
        return !(dx * dx + dz * dz > ON_CORNER * ON_CORNER);
    };
    const auto ahead = std::ranges::find_if_not(corners.first(count), isUnderfoot, &NavCorner::position);
    const int passed = static_cast<int>(ahead - corners.begin());
    std::copy(ahead, corners.begin() + count, corners.begin());
    return count - passed;
}

void NavPath::ShortenTowards(const NavPolygons& query, const Vector3& point) {
    const float dx = point.x - _position.x;
    const float dz = point.z - _position.z;
    float distance = std::sqrt(dx * dx + dz * dz);
    if (distance < ON_CORNER) return;
    // The line reaches past the point, which finds the short cuts across open ground over many tiles.
    distance = std::min(distance + ON_CORNER, SHORT_CUT_RANGE);
    const Vector3 along = _position + (point - _position) * (SHORT_CUT_RANGE / distance);

    std::array<unsigned, POLYGONS_PER_SHORT_CUT> seen;
    float reached = 0.0f;
    const int count = query.Raycast(First(), _position, along, reached, seen);
    if (count <= 1 || !(reached > 0.99f)) return;
    const std::span<const unsigned> through(seen.data(), static_cast<std::size_t>(count));
    const auto shared = LastShared(_polygons, through);
    if (!shared || shared->second == 0) return;
    // What the line went through replaces the chain up to where the two meet.
    const auto [inChain, inLine] = *shared;
    _polygons.erase(_polygons.begin(), _polygons.begin() + static_cast<std::ptrdiff_t>(inChain));
    _polygons.insert(_polygons.begin(), through.begin(), through.begin() + static_cast<std::ptrdiff_t>(inLine));
    if (_polygons.size() > MAX_KEPT) _polygons.resize(MAX_KEPT);
}

void NavPath::Move(const NavPolygons& query, const Vector3& position) {
    std::array<unsigned, POLYGONS_PER_STRIDE> visited;
    int count = 0;
    Vector3 result = query.MoveAlongSurface(First(), _position, position, visited, count);
    const std::span<const unsigned> through(visited.data(), static_cast<std::size_t>(count));
    if (const auto shared = LastShared(_polygons, through)) {
        // The polygons walked through, newest first, replace the chain up to the last of them that it held.
        const auto [inChain, inWalk] = *shared;
        _polygons.erase(_polygons.begin(), _polygons.begin() + static_cast<std::ptrdiff_t>(inChain + 1));
        _polygons.insert(_polygons.begin(), through.rbegin(),
                         through.rbegin() + static_cast<std::ptrdiff_t>(through.size() - inWalk));
        if (_polygons.size() > MAX_KEPT) _polygons.resize(MAX_KEPT);
    }
    if (query.IsValid(First()) && query.IsOver(First(), result)) result.y = 0.0f;  // The mesh is flat.
    _position = result;
}

NavPath::Leg NavPath::NextLeg(const NavMesh& mesh) {
    const NavPolygons& query = mesh._polygons;
    std::array<NavCorner, CORNERS_AHEAD> corners;
    int count = CornersAhead(query, corners);
    if (count > 1 && std::exchange(_straightenedIn, First()) != First()) {
        ShortenTowards(query, corners[1].position);
        count = CornersAhead(query, corners);
    }
    if (count == 0) return {End(), true};
    return {corners[0].position, corners[0].isEnd};
}

float NavPath::Length(const NavMesh& mesh) const {
    std::array<NavCorner, MAX_CORNERS> corners;
    const int count = mesh._polygons.StraightPath(_position, _end, _polygons, corners);
    float length = 0.0f;
    for (int i = 1; i < count; ++i) length += glm::distance(corners[i - 1].position, corners[i].position);
    return length;
}

NavPoint NavPath::Advance(const NavMesh& mesh, const Vector3& position) {
    std::array<unsigned, POLYGONS_PER_STRIDE> ahead{};
    std::copy_n(_polygons.begin(), std::min<std::size_t>(_polygons.size(), POLYGONS_PER_STRIDE), ahead.begin());
    const NavPoint start{_position, First()};
    Move(mesh._polygons, position);
    NavPoint place{_position, First()};
    // Rounding can leave a point on an edge inside neither polygon, and the slide then stops at the nearest wall.
    const float stride = glm::distance(start.position, position);
    const bool hasJumped = glm::distance(place.position, position) > stride + JUMP_TOLERANCE;
    if (hasJumped) place = mesh.Nearest(position, stride).value_or(start);
    // Walking along an edge may end in the polygon beside the corridor, which would then lead back the way it came.
    if (hasJumped || std::ranges::find(ahead, place.polygon) == ahead.end()) Plan(mesh, place, _goal);
    return place;
}

}  // namespace Engine
