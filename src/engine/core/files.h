#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. Nothing here throws or logs, and everything is safe from any thread.
/// On failure a given `error` receives the system's reason.
namespace Engine::Files {

/// The bytes of a regular file, or none.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);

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
