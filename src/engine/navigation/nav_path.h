#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"

class dtPathCorridor;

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
    ~NavPath();

    /// Finds the way to a goal, or else to the nearest place that can be reached.
    void Plan(const NavMesh& mesh, const NavPoint& start, const NavPoint& goal);
    /// True when the path ends short of its goal.
    bool IsPartial() const { return _isPartial; }
    Vector3 End() const;
    Leg NextLeg(const NavMesh& mesh);
    /// The length of what is left to walk.
    float Length(const NavMesh& mesh) const;
    /// Moves the walker towards a position, sliding along the mesh's edges, and tells where it got to.
    NavPoint Advance(const NavMesh& mesh, const Vector3& position);

private:
    std::unique_ptr<dtPathCorridor> _corridor;
    NavPoint _goal;
    bool _isPartial = false;
    unsigned _straightenedIn = 0;  ///< The polygon from which a short cut was last looked for.
};

}  // namespace Engine
