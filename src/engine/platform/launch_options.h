#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <variant>

#include "engine/core/application.h"
#include "engine/platform/input_script.h"

namespace Engine {

/// What the command line asks for.
struct LaunchOptions {
    static constexpr int BAD_OPTION_STATUS = 2;

    RuntimeOptions runtime;
    std::optional<int> frames;  ///< Quit after this many.
    InputScript input;
    std::filesystem::path screenshot;  ///< Where the last frame goes; empty for nowhere.

    /// The options, or else the status to exit with once the help has gone to `out` or one line to `errors`.
    /// `program` also names the default data folder.
    static std::variant<LaunchOptions, int> Parse(const std::string& program, int argc, const char* const* argv,
                                                  std::ostream& out, std::ostream& errors);
};

/// Whether a new file may take the path's place: nothing stands there, or a regular file.
bool IsReplaceableFile(const std::filesystem::path& file);

/// Reads "540x960". None unless both sides are from 1 to 8192.
std::optional<Vector2Int> ParsePixelSize(std::string_view text);

}  // namespace Engine
