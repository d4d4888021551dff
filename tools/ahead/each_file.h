#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Ahead {

/// What a baker makes of one file's bytes, given its path relative to its folder; nothing to leave it to the game,
/// which reports a bad file where it is read.
using Pack = std::function<std::optional<std::string>(const std::filesystem::path& relative, const std::string& bytes)>;

/// Writes what `pack` makes of every file with `extension` in `folders` under `output`, at the same relative path with
/// `suffix` added. A file is taken from the first folder that has it, as the game finds it, and what lies under
/// `output` itself is passed over. Throws std::runtime_error when a file cannot be read or written.
void PackEachFile(const std::filesystem::path& output, std::span<const std::filesystem::path> folders,
                  std::string_view extension, std::string_view suffix, std::size_t limit, const Pack& pack);

}  // namespace Ahead
