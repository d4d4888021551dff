/*
 * Looks up walking paths by id through one shared helper, which the first `TryGetPath` finds in
 * the scene and indexes. Later lookups go straight to that index until `TryInit` is called again.
 */
#include "characters/enemy_ai/path_helper.h"

#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(PathHelper)

namespace {

struct PathHelperInUse {
    Ref<PathHelper> nullableInstance;
};

Ref<PathHelper>& Instance() {
    return Global<PathHelperInUse>().nullableInstance;
}

}  // namespace

bool PathHelper::TryInit() {
    const std::vector<PathHelper*> helpers = Scene::FindAll<PathHelper>();
    if (helpers.empty()) {
        Log::Warning("No PathHelper in the scene.");
        return false;
    }
    if (helpers.size() > 1) Log::Warning("More than one PathHelper in the scene.");

    Instance() = helpers.front();
    Instance()->_InitInst();
    return true;
}

const Path* PathHelper::TryGetPath(int pathID) {
    return Instance() || TryInit() ? Instance()->_TryGetPath(pathID) : nullptr;
}

// The index points into `_paths`, so that vector must not grow or be reassigned without running
// this again. Clearing first lets a second `TryInit` rebuild the index instead of reporting the
// ids as duplicates.
void PathHelper::_InitInst() {
    _pathDict.clear();
    for (const Path& path : _paths) {
        if (!_pathDict.try_emplace(path.PathID(), &path).second) {
            Log::Error(Text::Format("[PathHelper] Two paths have the id {0}.", path.PathID()));
        }
    }
}

const Path* PathHelper::_TryGetPath(int pathID) const {
    const auto found = _pathDict.find(pathID);
    return found == _pathDict.end() ? nullptr : found->second;
}

}  // namespace Tarnwick
