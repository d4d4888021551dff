#pragma once

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// A walker's way across a navigation mesh, which shortens as it is walked.
class NavPath {
public:
    /// The next straight stretch.
    struct Leg {
        Vector3 corner{0.0f};
        bool isLast = true;
    };

    NavPath();

    /// Finds the way to a goal, or else to the nearest place that can be reached.
    void Plan(const NavMesh& mesh, const NavPoint& start, const NavPoint& goal);
    /// True when the path ends short of its goal.
    bool IsPartial() const { return _isPartial; }
    Vector3 End() const { return _end; }
    Leg NextLeg(const NavMesh& mesh);
    /// The length of what is left to walk.
    float Length(const NavMesh& mesh) const;
    /// Moves the walker towards a position, sliding along the mesh's edges, and tells where it got to.
    NavPoint Advance(const NavMesh& mesh, const Vector3& position);

private:
    unsigned First() const { return _polygons.empty() ? 0 : _polygons.front(); }
    /// The corners ahead, less those that it stands on.
    int CornersAhead(const NavPolygons& query, std::span<NavCorner> corners) const;
    /// Takes a short cut towards a point that can be seen from here, when there is one.
    void ShortenTowards(const NavPolygons& query, const Vector3& point);
    /// Slides the walker towards a position and drops the polygons that it has left behind.
    void Move(const NavPolygons& query, const Vector3& position);

    std::vector<unsigned> _polygons;  ///< From the one it stands on to the one its end lies in.
    Vector3 _position{0.0f};
    Vector3 _end{0.0f};
    NavPoint _goal;
    bool _isPartial = false;
    unsigned _straightenedIn = 0;  ///< The polygon from which a short cut was last looked for.
};

}  // namespace Engine
