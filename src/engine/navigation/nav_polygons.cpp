/*
 * Answers the walking queries straight from Detour's tiles: nearest point, line of sight, path
 * search, corners and sliding along walls. FindPath gives a chain of polygons, StraightPath turns
 * such a chain into corners by way of Portal, and Raycast and MoveAlongSurface list the polygons
 * they pass so that the caller can patch its chain. FindPath works in _nodes, _buckets and _open,
 * which it reuses from call to call although it is const, so one object must not run two searches
 * at once. IsOver and ClosestPoint do not check their polygon, so the caller must pass a valid
 * one.
 */
#include "engine/navigation/nav_polygons.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

namespace {

constexpr int MOST_CORNERS = DT_VERTS_PER_POLYGON;
// When these run out, NodeFor gives -1 and FindPath goes on with the nodes it has, which may end
// in a partial path.
constexpr std::size_t MOST_SEARCH_NODES = 4096;
constexpr int SEARCH_BUCKET_BITS = 10;  // A quarter as many buckets as nodes.
constexpr int MOST_SLIDE_NODES = 64;
constexpr int MOST_SLIDE_OPEN = 48;
constexpr float HEURISTIC_SCALE = 0.999f;  // A little below the true distance, so that the search stays exact.
// The largest finite float. Raycast also gives it as `reached` when nothing stopped the line.
constexpr float INFINITE = std::numeric_limits<float>::max();
// Links inside a tile carry this side; links across a border carry the side that they leave by,
// from 0 to 7.
constexpr unsigned char INSIDE_TILE = 0xff;

// Each of these keeps its operations in this order: the results are compared bit for bit.

constexpr float Sqr(float x) {
    return x * x;
}

float Distance(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float DistanceSqr(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    return dx * dx + dy * dy + dz * dz;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

/// Twice the signed area of a triangle seen from above; positive when it turns clockwise.
float TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    const float abx = b.x - a.x;
    const float abz = b.z - a.z;
    const float acx = c.x - a.x;
    const float acz = c.z - a.z;
    return acx * abz - abx * acz;
}

/// Seen from above, with `t` the place along the segment of its nearest point, from 0 to 1.
float SegmentDistanceSqr(const Vector3& point, const Vector3& p, const Vector3& q, float& t) {
    const float pqx = q.x - p.x;
    const float pqz = q.z - p.z;
    float dx = point.x - p.x;
    float dz = point.z - p.z;
    const float d = pqx * pqx + pqz * pqz;
    t = pqx * dx + pqz * dz;
    // A segment of no length leaves t at 0, so p itself is the nearest point.
    if (d > 0) t /= d;
    t = std::clamp(t, 0.0f, 1.0f);
    dx = p.x + t * pqx - point.x;
    dz = p.z + t * pqz - point.z;
    return dx * dx + dz * dz;
}

bool IsInside(const Vector3& point, std::span<const Vector3> corners) {
    bool isInside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[j];
        // Counts the edges that a ray along x crosses; an odd number means inside. The first test
        // drops edges level in z, so the division is never by zero.
        if (((a.z > point.z) != (b.z > point.z)) && (point.x < (b.x - a.x) * (point.z - a.z) / (b.z - a.z) + a.x)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

/// Where a segment enters and leaves a convex polygon, seen from above, as parts of its length, and the edges it
/// crosses there (-1 when it starts or ends inside). False when it misses.
struct Crossing {
    float enter = 0.0f;
    float leave = 1.0f;
    int leaveEdge = -1;
};

// Cuts the segment against the line of each edge in turn. In a square from 0 to 2, going from (1,
// 1) to (5, 1), the edge at x = 2 has n = 2 and d = 8, so the segment leaves at 0.25; the edge at
// x = 0 gives -0.25, which does not raise `enter`.
std::optional<Crossing> CrossPolygon(const Vector3& from, const Vector3& to, std::span<const Vector3> corners) {
    constexpr float PARALLEL = 0.00000001f;
    const auto perp = [](const Vector3& u, const Vector3& v) { return u.z * v.x - u.x * v.z; };
    Crossing crossing;
    const Vector3 direction = to - from;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector3 edge = corners[i] - corners[j];
        const Vector3 offset = from - corners[j];
        const float n = perp(edge, offset);
        const float d = perp(direction, edge);
        // Along a parallel edge the segment is wholly outside or not limited at all. A segment of
        // no length takes this way for every edge, so it either misses or ends inside.
        if (std::abs(d) < PARALLEL) {
            if (n < 0) return std::nullopt;
            continue;
        }
        const float t = n / d;
        if (d < 0) {
            if (t > crossing.enter) {
                crossing.enter = t;
                if (crossing.enter > crossing.leave) return std::nullopt;
            }
        } else if (t < crossing.leave) {
            // An exit at exactly 1 does not get here, so a segment that ends on an edge counts as
            // ending inside.
            crossing.leave = t;
            crossing.leaveEdge = static_cast<int>(j);
            if (crossing.leave < crossing.enter) return std::nullopt;
        }
    }
    return crossing;
}

std::size_t BucketOf(unsigned polygon, unsigned char side) {
    // The side sits in the low 8 bits, apart from the polygon. The product's top 10 bits are the
    // bucket, from 0 to 1023; keys that meet there are told apart in NodeFor.
    const std::uint64_t key = static_cast<std::uint64_t>(polygon) << 8 | side;
    return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15u) >> (64 - SEARCH_BUCKET_BITS));
}

}  // namespace

NavPolygons::NavPolygons(const dtNavMesh& mesh) : _mesh(mesh) {}

NavPolygons::~NavPolygons() = default;

NavPolygons::Polygon NavPolygons::Find(unsigned polygon) const {
    Polygon found{};
    // An unchecked lookup: the reference must have passed IsValid or come from the mesh itself,
    // from a link or a tile.
    _mesh.getTileAndPolyByRefUnsafe(polygon, &found.tile, &found.poly);
    return found;
}

int NavPolygons::Corners(const Polygon& polygon, std::span<Vector3> corners) const {
    const int count = polygon.poly->vertCount;
    for (int i = 0; i < count; ++i) {
        const float* vertex = &polygon.tile->verts[polygon.poly->verts[i] * 3];
        corners[i] = {vertex[0], vertex[1], vertex[2]};
    }
    return count;
}

bool NavPolygons::IsValid(unsigned polygon) const {
    // Detour compares the salt in the reference with the tile's, so one from before the tile was
    // removed fails here. Zero stands for no polygon.
    return polygon != 0 && _mesh.isValidPolyRef(polygon);
}

bool NavPolygons::IsOver(unsigned polygon, const Vector3& position) const {
    std::array<Vector3, MOST_CORNERS> corners;
    const int count = Corners(Find(polygon), corners);
    return IsInside(position, std::span(corners).first(count));
}

std::optional<NavPoint> NavPolygons::Nearest(const Vector3& centre, float halfSide) const {
    // Only polygons within 1 of the centre in height are found, so the caller must ask near the
    // mesh's height, as NavMesh::Nearest does with 0.
    const Vector3 extent(halfSide, 1.0f, halfSide);
    const Vector3 low = centre - extent;
    const Vector3 high = centre + extent;
    int firstX = 0, firstZ = 0, lastX = 0, lastZ = 0;
    _mesh.calcTileLoc(&low.x, &firstX, &firstZ);
    _mesh.calcTileLoc(&high.x, &lastX, &lastZ);

    std::optional<NavPoint> nearest;
    float nearestDistance = INFINITE;
    const auto consider = [&](unsigned polygon) {
        bool isOver = false;
        const Vector3 closest = ClosestPoint(polygon, centre, &isOver);
        const float climb = Find(polygon).tile->header->walkableClimb;
        // Straight above or below, anything within a step counts as on it.
        const float d =
            isOver ? Sqr(std::max(std::abs(centre.y - closest.y) - climb, 0.0f)) : DistanceSqr(closest, centre);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = NavPoint{closest, polygon};
        }
    };

    constexpr int MOST_LAYERS = 32;
    std::array<const dtMeshTile*, MOST_LAYERS> layers;
    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            const int count = _mesh.getTilesAt(x, z, layers.data(), MOST_LAYERS);
            for (const dtMeshTile* tile : std::span(layers).first(count)) {
                const dtPolyRef base = _mesh.getPolyRefBase(tile);
                for (int p = 0; p < tile->header->polyCount; ++p) {
                    const dtPoly& poly = tile->polys[p];
                    Vector3 polyLow(INFINITE), polyHigh(-INFINITE);
                    for (int i = 0; i < poly.vertCount; ++i) {
                        const float* vertex = &tile->verts[poly.verts[i] * 3];
                        polyLow = glm::min(polyLow, Vector3(vertex[0], vertex[1], vertex[2]));
                        polyHigh = glm::max(polyHigh, Vector3(vertex[0], vertex[1], vertex[2]));
                    }
                    // This compares bounding boxes only, so a polygon can pass while its closest
                    // point lies outside the square; NavMesh::Nearest checks the distance itself.
                    if (glm::all(glm::lessThanEqual(low, polyHigh)) && glm::all(glm::lessThanEqual(polyLow, high))) {
                        consider(base | static_cast<dtPolyRef>(p));
                    }
                }
            }
        }
    }
    return nearest;
}

Vector3 NavPolygons::ClosestPoint(unsigned polygon, const Vector3& position, bool* isOver) const {
    std::array<Vector3, MOST_CORNERS> corners;
    const int count = Corners(Find(polygon), corners);
    const bool isInside = IsInside(position, std::span(corners).first(count));
    if (isOver) *isOver = isInside;
    if (isInside) return {position.x, 0.0f, position.z};
    std::array<float, MOST_CORNERS> distances;
    std::array<float, MOST_CORNERS> places;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        distances[j] = SegmentDistanceSqr(position, corners[j], corners[i], places[j]);
    }
    int edge = 0;
    for (int i = 1; i < count; ++i) {
        if (distances[i] < distances[edge]) edge = i;
    }
    return Lerp(corners[edge], corners[(edge + 1) % count], places[edge]);
}

// Unlike with ClosestPoint, a position over the polygon comes back with its own height.
Vector3 NavPolygons::ClosestPointOnBoundary(unsigned polygon, const Vector3& position) const {
    if (IsOver(polygon, position)) return position;
    return ClosestPoint(polygon, position);
}

bool NavPolygons::Portal(const Polygon& from, unsigned to, Vector3& left, Vector3& right) const {
    const dtLink* link = nullptr;
    // Takes the first link to `to`; without one, left and right stay as they were.
    for (unsigned i = from.poly->firstLink; i != DT_NULL_LINK; i = from.tile->links[i].next) {
        if (from.tile->links[i].ref == to) {
            link = &from.tile->links[i];
            break;
        }
    }
    if (link == nullptr) return false;
    const float* a = &from.tile->verts[from.poly->verts[link->edge] * 3];
    const float* b = &from.tile->verts[from.poly->verts[(link->edge + 1) % from.poly->vertCount] * 3];
    left = {a[0], a[1], a[2]};
    right = {b[0], b[1], b[2]};
    // Across the side of a tile, a neighbour may share only part of the edge.
    if (link->side != INSIDE_TILE && (link->bmin != 0 || link->bmax != 255)) {
        const Vector3 start = left;
        const Vector3 end = right;
        constexpr float STEP = 1.0f / 255.0f;
        // bmin and bmax count in 255ths of the edge: 51 and 204 on an edge of length 10 leave the
        // part from 2 to 8.
        left = Lerp(start, end, static_cast<float>(link->bmin) * STEP);
        right = Lerp(start, end, static_cast<float>(link->bmax) * STEP);
    }
    return true;
}

// Follows a straight line from polygon to polygon. `reached` becomes the part of the line that was
// walked before a wall, or INFINITE when the line ends on the mesh; `crossed` holds the polygons
// in order. When `crossed` is full the walk goes on unrecorded, so the returned count may be short
// of the real number.
int NavPolygons::Raycast(unsigned start, const Vector3& from, const Vector3& to, float& reached,
                         std::span<unsigned> crossed) const {
    reached = 0.0f;
    if (!IsValid(start)) return 0;
    int count = 0;
    std::array<Vector3, MOST_CORNERS> corners;
    for (unsigned current = start; current != 0;) {
        const Polygon polygon = Find(current);
        const int cornerCount = Corners(polygon, corners);
        const auto crossing = CrossPolygon(from, to, std::span(corners).first(cornerCount));
        if (!crossing) return count;
        reached = std::max(reached, crossing->leave);
        if (count < static_cast<int>(crossed.size())) crossed[count++] = current;
        if (crossing->leaveEdge == -1) {
            reached = INFINITE;
            return count;
        }

        unsigned next = 0;
        for (unsigned i = polygon.poly->firstLink; i != DT_NULL_LINK; i = polygon.tile->links[i].next) {
            const dtLink& link = polygon.tile->links[i];
            if (static_cast<int>(link.edge) != crossing->leaveEdge) continue;
            if (link.side == INSIDE_TILE || (link.bmin == 0 && link.bmax == 255)) {
                next = link.ref;
                break;
            }
            // Across the side of a tile, the line must pass through the part that the neighbour shares.
            const Vector3& left = corners[link.edge];
            const Vector3& right = corners[(link.edge + 1) % cornerCount];
            constexpr float STEP = 1.0f / 255.0f;
            // Sides 0 and 4 are the borders across x, so the shared edge runs along z.
            const bool alongZ = link.side == 0 || link.side == 4;
            const float l = alongZ ? left.z : left.x;
            const float r = alongZ ? right.z : right.x;
            float low = l + (r - l) * (static_cast<float>(link.bmin) * STEP);
            float high = l + (r - l) * (static_cast<float>(link.bmax) * STEP);
            if (low > high) std::swap(low, high);
            const float s = alongZ ? from.z : from.x;
            const float e = alongZ ? to.z : to.x;
            const float at = s + (e - s) * crossing->leave;
            if (at >= low && at <= high) {
                next = link.ref;
                break;
            }
        }
        current = next;
    }
    return count;
}

// Finds the node for a polygon and side, or adds one at the head of its bucket's list; -1 when it
// would need a new one and all are used.
int NavPolygons::NodeFor(unsigned polygon, unsigned char side) const {
    int& latest = _buckets[BucketOf(polygon, side)];
    for (int node = latest; node >= 0; node = _nodes[node].nextInBucket) {
        if (_nodes[node].polygon == polygon && _nodes[node].side == side) return node;
    }
    if (_nodes.size() >= MOST_SEARCH_NODES) return -1;
    _nodes.push_back({.polygon = polygon, .side = side, .nextInBucket = latest});
    latest = static_cast<int>(_nodes.size()) - 1;
    return latest;
}

void NavPolygons::SiftUp(std::size_t at, int node) const {
    // `at` is a hole: parents with a higher total sink into it until the node fits, which keeps
    // the lowest total at the front.
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!(_nodes[_open[parent]].total > _nodes[node].total)) break;
        _open[at] = _open[parent];
        at = parent;
    }
    _open[at] = node;
}

void NavPolygons::PushOpen(int node) const {
    _open.push_back(node);
    SiftUp(_open.size() - 1, node);
}

// Must not be called on an empty heap. The hole at the front moves down through the smaller
// children to the bottom, and the last entry then fills it and sifts up.
int NavPolygons::PopOpen() const {
    const int top = _open.front();
    const int last = _open.back();
    _open.pop_back();
    if (_open.empty()) return top;
    std::size_t at = 0;
    for (std::size_t child = 1; child < _open.size(); child = at * 2 + 1) {
        if (child + 1 < _open.size() && _nodes[_open[child]].total > _nodes[_open[child + 1]].total) ++child;
        _open[at] = _open[child];
        at = child;
    }
    SiftUp(at, last);
    return top;
}

void NavPolygons::RaiseOpen(int node) const {
    // Enough after a total has dropped, as the node can only need to go up. It must be in the
    // heap, or the found place would be past the end.
    SiftUp(static_cast<std::size_t>(std::ranges::find(_open, node) - _open.begin()), node);
}

// An A* search whose nodes, after the start, stand at the middles of the portals. It gives the
// polygons from start to goal, or, when the goal is not reached, to the polygon that came nearest
// to it. 0 means a bad reference or no room in `path`.
int NavPolygons::FindPath(unsigned start, unsigned goal, const Vector3& from, const Vector3& to,
                          std::span<unsigned> path) const {
    if (path.empty() || !IsValid(start) || !IsValid(goal)) return 0;
    if (start == goal) {
        path[0] = start;
        return 1;
    }
    if (_buckets.empty()) _buckets.assign(std::size_t{1} << SEARCH_BUCKET_BITS, -1);
    // Only the buckets that the last search filled need emptying.
    for (const Node& node : _nodes) _buckets[BucketOf(node.polygon, node.side)] = -1;
    // The buckets had to be emptied first, as the nodes tell which ones were in use.
    _nodes.clear();
    // `next` and `current` below are references into _nodes, so adding a node must not move the
    // others.
    _nodes.reserve(MOST_SEARCH_NODES);
    _open.clear();

    const int first = NodeFor(start, 0);
    _nodes[first].position = from;
    _nodes[first].total = Distance(from, to) * HEURISTIC_SCALE;
    _nodes[first].isOpen = true;
    PushOpen(first);
    int nearest = first;
    float nearestHeuristic = _nodes[first].total;

    while (!_open.empty()) {
        const int best = PopOpen();
        _nodes[best].isOpen = false;
        _nodes[best].isClosed = true;
        // The goal counts only once it comes off the heap, as a shorter way may turn up while it
        // is open.
        if (_nodes[best].polygon == goal) {
            nearest = best;
            break;
        }
        const Polygon polygon = Find(_nodes[best].polygon);
        const unsigned parent = _nodes[best].parent >= 0 ? _nodes[_nodes[best].parent].polygon : 0;
        for (unsigned i = polygon.poly->firstLink; i != DT_NULL_LINK; i = polygon.tile->links[i].next) {
            const dtLink& link = polygon.tile->links[i];
            if (link.ref == 0 || link.ref == parent) continue;
            // A polygon reached across the side of a tile gets a node of its own for that side, as its portal there
            // lies elsewhere.
            const unsigned char side = link.side == INSIDE_TILE ? 0 : static_cast<unsigned char>(link.side >> 1);
            const int neighbour = NodeFor(link.ref, side);
            if (neighbour < 0) continue;
            Node& next = _nodes[neighbour];
            if (!next.isOpen && !next.isClosed) {
                Vector3 left, right;
                Portal(polygon, link.ref, left, right);
                // Set when the node is first met: a shorter way found later keeps the same portal
                // point.
                next.position = {(left.x + right.x) * 0.5f, (left.y + right.y) * 0.5f, (left.z + right.z) * 0.5f};
            }

            const Node& current = _nodes[best];
            float cost = current.cost + Distance(current.position, next.position);
            float heuristic = 0.0f;
            if (link.ref == goal) {
                // The goal's cost takes in the last stretch to `to`, and its heuristic stays 0, so
                // its total is the whole way's length.
                cost += Distance(next.position, to);
            } else {
                heuristic = Distance(next.position, to) * HEURISTIC_SCALE;
            }
            const float total = cost + heuristic;
            // A closed node opens again when a shorter way to it turns up.
            if ((next.isOpen || next.isClosed) && total >= next.total) continue;

            next.parent = best;
            next.isClosed = false;
            next.cost = cost;
            next.total = total;
            if (next.isOpen) {
                RaiseOpen(neighbour);
            } else {
                next.isOpen = true;
                PushOpen(neighbour);
            }
            // Keeps the node closest to the goal, where a partial path ends; the goal itself
            // counts as 0.
            if (heuristic < nearestHeuristic) {
                nearestHeuristic = heuristic;
                nearest = neighbour;
            }
        }
    }

    int length = 0;
    for (int node = nearest; node >= 0; node = _nodes[node].parent) ++length;
    int node = nearest;
    // The far end is dropped when the way is too long: 10 polygons into 8 places skip the last 2,
    // and the first 8 are written back to front.
    for (int skip = length - static_cast<int>(path.size()); skip > 0; --skip) node = _nodes[node].parent;
    const int count = std::min(length, static_cast<int>(path.size()));
    for (int i = count - 1; i >= 0; --i, node = _nodes[node].parent) path[i] = _nodes[node].polygon;
    return count;
}

// Pulls a string through the chain of polygons and gives its corners, beginning with the start
// itself. Only the first and last polygon are checked up front; 0 means that one of them is bad or
// that a span is empty. When `corners` fills up before the end, its last entry has isEnd false.
int NavPolygons::StraightPath(const Vector3& from, const Vector3& to, std::span<const unsigned> path,
                              std::span<NavCorner> corners) const {
    if (path.empty() || corners.empty() || !IsValid(path.front()) || !IsValid(path.back())) return 0;
    const Vector3 start = ClosestPointOnBoundary(path.front(), from);
    Vector3 end = ClosestPointOnBoundary(path.back(), to);

    int count = 0;
    // False once the path is complete or the corners are all used.
    const auto append = [&](const Vector3& position, bool isEnd) {
        constexpr float SAME = Sqr(1.0f / 16384.0f);
        // A corner within 1/16384 of the last one merges with it, so the end can mark the corner
        // already there.
        if (count > 0 && DistanceSqr(corners[count - 1].position, position) < SAME) {
            corners[count - 1].isEnd = isEnd;
            return true;
        }
        corners[count++] = {position, isEnd};
        return count < static_cast<int>(corners.size()) && !isEnd;
    };
    if (!append(start, false)) return count;

    const int size = static_cast<int>(path.size());
    if (size > 1) {
        // The funnel: the apex is the last corner; left and right narrow as portals pass until one side crosses the
        // other, which makes that side's point the next corner.
        struct Side {
            Vector3 point;
            int index = 0;
            bool isEnd = false;
        };
        Vector3 apex = start;
        int apexIndex = 0;
        Side leftSide{start}, rightSide{start};
        enum class Narrowed { Kept, Restarted, Full };
        int i = 0;
        // Narrows one side to `at`, the end of portal `i` on that side, unless that would widen it. Where it would
        // cross the other side, the other's point becomes the next corner and the funnel starts again there. `turn` is
        // 1 for the right side and -1 for the left, mirroring the areas: a product with 1 or -1 is exact, so it rounds
        // nothing. It runs twice for every portal, so it is kept inline.
        const auto narrow = [&](Side& side, Side& other, const Vector3& at, float turn) __attribute__((always_inline)) {
            if (turn * TriangleArea(apex, side.point, at) <= 0.0f) {
                // A side still at the apex has not opened yet and takes the point as it is;
                // otherwise the point must not have crossed the other side.
                if (DistanceSqr(apex, side.point) < Sqr(1.0f / 16384.0f) ||
                    turn * TriangleArea(apex, other.point, at) > 0.0f) {
                    side.point = at;
                    // True when the point is the end itself and not a portal's, as there is no
                    // portal after the last polygon.
                    side.isEnd = i + 1 >= size;
                    side.index = i;
                } else {
                    apex = other.point;
                    apexIndex = other.index;
                    if (!append(apex, other.isEnd)) return Narrowed::Full;
                    side.point = other.point = apex;
                    side.index = other.index = apexIndex;
                    // The loop adds one more, so an apex from portal 2 found at portal 5 goes on
                    // from portal 3. The portals in between are read again, as the funnel now
                    // starts elsewhere.
                    i = apexIndex;
                    return Narrowed::Restarted;
                }
            }
            return Narrowed::Kept;
        };
        for (; i < size; ++i) {
            Vector3 left, right;
            if (i + 1 < size) {
                if (!Portal(Find(path[i]), path[i + 1], left, right)) {
                    // A chain broken by a rebuild: it ends in the last polygon that can be reached.
                    end = ClosestPointOnBoundary(path[i], to);
                    // isEnd stays false, which tells the caller that the chain stopped early.
                    append(end, false);
                    return count;
                }
                // Starting right at the first portal, it is already passed.
                float t;
                if (i == 0 && SegmentDistanceSqr(apex, left, right, t) < Sqr(0.001f)) continue;
            } else {
                // In the last polygon both sides close in on the end, which brings out the corners
                // still left.
                left = right = end;
            }

            Narrowed narrowed = narrow(rightSide, leftSide, right, 1.0f);
            if (narrowed == Narrowed::Kept) narrowed = narrow(leftSide, rightSide, left, -1.0f);
            if (narrowed == Narrowed::Full) return count;
        }
    }
    append(end, true);
    return count;
}

// Searches outwards from `start`, fewest steps first, for the polygon that holds `to`; without one
// it gives the point closest to `to` on the walls that it met. `visited` lists the polygons from
// the start to that place. A bad start gives `from` and no polygons.
Vector3 NavPolygons::MoveAlongSurface(unsigned start, const Vector3& from, const Vector3& to,
                                      std::span<unsigned> visited, int& visitedCount) const {
    visitedCount = 0;
    if (!IsValid(start)) return from;
    struct SlideNode {
        unsigned polygon;
        int parent;
        bool isClosed;
    };
    std::array<SlideNode, MOST_SLIDE_NODES> nodes;
    int nodeCount = 0;
    const auto nodeFor = [&](unsigned polygon) {
        for (int i = 0; i < nodeCount; ++i) {
            if (nodes[i].polygon == polygon) return i;
        }
        if (nodeCount == MOST_SLIDE_NODES) return -1;
        nodes[nodeCount] = {polygon, -1, false};
        return nodeCount++;
    };

    std::array<int, MOST_SLIDE_OPEN> open;
    int openCount = 0;
    const int first = nodeFor(start);
    // Closed here means queued, so a polygon enters the queue once.
    nodes[first].isClosed = true;
    open[openCount++] = first;

    Vector3 best = from;
    float bestDistance = INFINITE;
    int bestNode = -1;
    // Only polygons near the straight line are searched.
    const Vector3 middle = Lerp(from, to, 0.5f);
    // A circle round the middle of the move that just takes in both ends: a move of 2 searches
    // within 1.001.
    const float searchRadiusSqr = Sqr(Distance(from, to) / 2.0f + 0.001f);

    std::array<Vector3, MOST_CORNERS> corners;
    while (openCount > 0) {
        const int current = open[0];
        std::copy(open.begin() + 1, open.begin() + openCount, open.begin());
        --openCount;

        const Polygon polygon = Find(nodes[current].polygon);
        const int cornerCount = Corners(polygon, corners);
        if (IsInside(to, std::span(corners).first(cornerCount))) {
            bestNode = current;
            best = to;
            break;
        }

        for (int i = 0, j = cornerCount - 1; i < cornerCount; j = i++) {
            constexpr int MOST_NEIGHBOURS = 8;
            std::array<unsigned, MOST_NEIGHBOURS> neighbours;
            int neighbourCount = 0;
            // The flag marks an edge on the tile's side, whose neighbours are in the links, as
            // there may be several. Otherwise `neis` is 0 for a wall or the neighbour's index plus
            // 1.
            if (polygon.poly->neis[j] & DT_EXT_LINK) {
                for (unsigned k = polygon.poly->firstLink; k != DT_NULL_LINK; k = polygon.tile->links[k].next) {
                    const dtLink& link = polygon.tile->links[k];
                    if (link.edge == j && link.ref != 0 && neighbourCount < MOST_NEIGHBOURS) {
                        neighbours[neighbourCount++] = link.ref;
                    }
                }
            } else if (polygon.poly->neis[j] != 0) {
                neighbours[neighbourCount++] =
                    _mesh.getPolyRefBase(polygon.tile) | static_cast<dtPolyRef>(polygon.poly->neis[j] - 1);
            }

            // Nothing lies beyond, so this is a wall; an edge on the tile's side with no links
            // counts as one too.
            if (neighbourCount == 0) {
                float t;
                const float distance = SegmentDistanceSqr(to, corners[j], corners[i], t);
                if (distance < bestDistance) {
                    best = Lerp(corners[j], corners[i], t);
                    bestDistance = distance;
                    bestNode = current;
                }
                continue;
            }
            for (const unsigned neighbour : std::span(neighbours).first(neighbourCount)) {
                const int node = nodeFor(neighbour);
                if (node < 0 || nodes[node].isClosed) continue;
                float t;
                if (SegmentDistanceSqr(middle, corners[j], corners[i], t) > searchRadiusSqr) continue;
                if (openCount < MOST_SLIDE_OPEN) {
                    nodes[node].parent = current;
                    nodes[node].isClosed = true;
                    open[openCount++] = node;
                }
            }
        }
    }

    // It is -1 when no wall was met and `to` was not found: `best` is then still `from` and
    // visitedCount stays 0.
    if (bestNode >= 0) {
        int length = 0;
        for (int node = bestNode; node >= 0; node = nodes[node].parent) ++length;
        // The first polygons are kept when they do not all fit.
        int node = bestNode;
        for (int skip = length - static_cast<int>(visited.size()); skip > 0; --skip) node = nodes[node].parent;
        visitedCount = std::min(length, static_cast<int>(visited.size()));
        for (int i = visitedCount - 1; i >= 0; --i, node = nodes[node].parent) visited[i] = nodes[node].polygon;
    }
    return best;
}

}  // namespace Engine
