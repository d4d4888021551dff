#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. Nothing here throws or logs, and everything is safe from any thread.
/// On failure a given `error` receives the system's reason.
namespace Engine::Files {

/// More than any file that the game reads, and little enough for a phone to hold.
inline constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

/// The bytes of a regular file, or none, also when it holds more than `limit` bytes.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr,
                                std::size_t limit = MAX_READ_BYTES);

/// Writes beside the file, syncs and renames, so that a crash leaves the old content or the new, never a mix.
/// The folder must exist.
bool Replace(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

/// Whether a file or folder is there.
bool Exists(const std::filesystem::path& path);

/// True when the file is gone afterwards, also if it never was there.
bool Delete(const std::filesystem::path& path, std::string* error = nullptr);

/// Makes the folder and its parents; true when it exists afterwards.
bool CreateFolder(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace Engine::Files
