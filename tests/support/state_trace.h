#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Testing {

/// Writes, frame by frame, a digest of what decides the course of a game: the shared generator's state, and the pose
/// of every active object, and whatever `describe` adds of it. Two builds that play the same input differ
/// first at the first line where their traces do.
///
/// The environment variable TARNWICK_STATE_TRACE names the file; TARNWICK_STATE_DUMP=FIRST-LAST adds, for those frames,
/// a line for each object, so that the one that went astray can be told.
class StateTrace {
public:
    StateTrace();

    /// Called after each frame.
    void Record();

    /// What else of an object to write, such as a creature's hit points; empty for nothing.
    std::function<std::string(const Engine::SceneObject&)> describe;

private:
    std::ofstream _file;
    std::int64_t _frame = 0;
    std::int64_t _firstDump = 0;
    std::int64_t _lastDump = -1;
};

}  // namespace Testing
