#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Pointer movements and pauses, each tied to a frame, that stand in for a player.
struct InputScript {
    enum class Action { Down, Move, Up, Pause, Resume };

    /// One line: `FRAME down X Y`, `FRAME move X Y`, `FRAME up X Y`, `FRAME pause` or `FRAME resume`.
    struct Step {
        int frame = 0;  ///< It happens before this frame's updates; the first frame is 1.
        Action action = Action::Move;
        Vector2 position{};  ///< Pixels from the top left.
    };

    static constexpr std::size_t MAX_LINE_LENGTH = 200;

    std::vector<Step> steps;  ///< By frame; within a frame, in the order written.

    /// Blank lines and lines that start with # are skipped. Throws std::runtime_error naming `source` and the line.
    static InputScript Parse(std::istream& text, const std::string& source);
    /// Only from a regular file, which ends.
    static InputScript Load(const std::filesystem::path& file);
};

}  // namespace Engine
