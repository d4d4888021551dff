#pragma once

#include <map>
#include <vector>

#include "foundation/routines/behaviour_base.h"

namespace Tarnwick {

/// A walking route. After its last point comes the first again.
struct Path {
    int PathID() const { return _pathID; }
    const std::vector<Engine::Ref<Engine::Transform>>& Points() const { return _points; }

    int _pathID = -1;
    std::vector<Engine::Ref<Engine::Transform>> _points;

    ENGINE_FIELDS(Path, _pathID, _points)
};

/// Holds all the paths of the scene and serves them by id.
class PathHelper : public Quillane::BehaviourBase {
public:
    /// Finds the scene's helper; of several, the first.
    static bool TryInit();
    /// Null for an unknown id. It calls `TryInit` if need be.
    static const Path* TryGetPath(int pathID);

private:
    /// Of two paths with one id the first stays, and an error is logged.
    void _InitInst();
    const Path* _TryGetPath(int pathID) const;

    std::vector<Path> _paths;
    std::map<int, const Path*> _pathDict;

    ENGINE_COMPONENT(PathHelper, Quillane::BehaviourBase, _paths)
};

}  // namespace Tarnwick
