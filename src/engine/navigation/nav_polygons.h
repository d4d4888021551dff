#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
struct dtMeshTile;
struct dtPoly;

namespace Engine {

/// A place on the navigation mesh.
struct NavPoint {
    Vector3 position{0.0f};
    unsigned polygon = 0;
};

/// A corner of a straight path.
struct NavCorner {
    Vector3 position{0.0f};
    bool isEnd = false;
};

/// Answers where one can walk, over the polygons of a tiled mesh that lies flat at height 0.
///
/// All of it is plain float arithmetic in this file, built without fused multiply-adds, so that every processor
/// finds the same points and paths to the last bit.
class NavPolygons {
public:
    explicit NavPolygons(const dtNavMesh& mesh);
    ~NavPolygons();

    /// Of the polygons that reach into a square round a point, the one whose closest point is nearest to it.
    std::optional<NavPoint> Nearest(const Vector3& centre, float halfSide) const;
    /// The point of a polygon nearest to a position: the position itself, at the mesh's height, when it is over it.
    Vector3 ClosestPoint(unsigned polygon, const Vector3& position, bool* isOver = nullptr) const;
    /// Whether a polygon is still in the mesh: those of a tile that was baked again are not.
    bool IsValid(unsigned polygon) const;
    /// Follows a straight line across the mesh from a polygon. `reached` tells how far it got before a wall, from 0 to
    /// 1, or infinity when it ends inside a polygon; `crossed` gets the polygons it went through, the first included.
    int Raycast(unsigned start, const Vector3& from, const Vector3& to, float& reached,
                std::span<unsigned> crossed) const;
    /// The cheapest chain of polygons from one to another; when none leads there, the one to the polygon that came
    /// nearest. It keeps the first part of a chain that does not fit.
    int FindPath(unsigned start, unsigned goal, const Vector3& from, const Vector3& to, std::span<unsigned> path) const;
    /// The corners of the shortest line from one point to another through a chain of polygons, both ends included.
    int StraightPath(const Vector3& from, const Vector3& to, std::span<const unsigned> path,
                     std::span<NavCorner> corners) const;
    /// Slides from a point on a polygon towards another, stopping at walls. `visited` gets the polygons passed, from
    /// the first to the one it ends in.
    Vector3 MoveAlongSurface(unsigned start, const Vector3& from, const Vector3& to, std::span<unsigned> visited,
                             int& visitedCount) const;
    /// Whether a point lies over a polygon, seen from above.
    bool IsOver(unsigned polygon, const Vector3& position) const;

private:
    /// A polygon reached in a search, perhaps once for each side of a tile from which it was reached.
    struct Node {
        unsigned polygon = 0;
        unsigned char side = 0;  ///< The side of the tile it was reached from, or 0 from within.
        int parent = -1;
        int nextInBucket = -1;  ///< The next node that falls in the same bucket of the search's map.
        float cost = 0.0f;
        float total = 0.0f;
        Vector3 position{0.0f};
        bool isOpen = false;
        bool isClosed = false;
    };

    struct Polygon {
        const dtMeshTile* tile;
        const dtPoly* poly;
    };

    Polygon Find(unsigned polygon) const;
    /// The corners of a polygon, in order.
    int Corners(const Polygon& polygon, std::span<Vector3> corners) const;
    /// The shared part of the edge between two neighbours, as seen from the first, or nothing if they do not touch.
    bool Portal(const Polygon& from, unsigned to, Vector3& left, Vector3& right) const;
    Vector3 ClosestPointOnBoundary(unsigned polygon, const Vector3& position) const;

    int NodeFor(unsigned polygon, unsigned char side) const;
    void PushOpen(int node) const;
    int PopOpen() const;
    void RaiseOpen(int node) const;
    void SiftUp(std::size_t at, int node) const;

    const dtNavMesh& _mesh;
    // The scratch of the path search, kept between searches so that it need not grow again. A polygon and side find
    // their node through `_buckets`, which holds the latest node of each bucket or -1, chained by `nextInBucket`.
    mutable std::vector<Node> _nodes;
    mutable std::vector<int> _buckets;
    mutable std::vector<int> _open;
};

}  // namespace Engine
