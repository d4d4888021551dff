#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. Nothing here throws or logs, and everything is safe from any thread unless it says
/// otherwise. On failure a given `error` receives the system's reason.
///
/// Saves go through `ReplaceLater`, so that no frame waits for the disk: one writer thread replaces each file in
/// turn, and until it has, every call here sees the file as it will be.
namespace Engine::Files {

/// What became of a write handed to `ReplaceLater`: no failure when the file holds the bytes, or the system's reason.
using WriteReport = std::function<void(const std::optional<std::string>& failure)>;

/// More than any file that the game reads, and little enough for a phone to hold.
inline constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

/// Far more than any record that the game keeps for itself (saves, preferences) holds. One is parsed into a tree many
/// times its size, so a larger one is damaged.
inline constexpr std::size_t MAX_RECORD_BYTES = std::size_t{4} << 20;

/// The bytes of a regular file, or none, also when it holds more than `limit` bytes. A write still to be made counts
/// as made.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr,
                                std::size_t limit = MAX_READ_BYTES);

/// Writes beside the file, syncs and renames, so that a crash leaves the old content or the new, never a mix.
/// The folder must exist. A write of the file still to be made from `ReplaceLater` is dropped, since this one is later.
bool Replace(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

/// Leaves the bytes to the writer thread, which replaces the file as `Replace` does, and returns at once. A later
/// write of the same file that comes before the thread has begun this one takes its place, report and all. The report
/// comes on the main thread, at the start of a frame or in `Flush`, and must not throw.
void ReplaceLater(const std::filesystem::path& path, std::string bytes, WriteReport report = {});

/// Whether a write of the file from `ReplaceLater` has yet to be made.
bool IsPending(const std::filesystem::path& path);

/// Waits until every write from `ReplaceLater` has been made, and delivers the reports, also those of the writes that
/// the reports themselves hand over. A pause and a quit do it before they return. Main thread only.
void Flush();

/// Delivers the reports of the writes made so far; the runtime does it at the start of each frame. Main thread only.
void DeliverReports();

/// Whether a file or folder is there, or will be once a write is made.
bool Exists(const std::filesystem::path& path);

/// True when the file is gone afterwards, also if it never was there. A write still to be made is dropped.
bool Delete(const std::filesystem::path& path, std::string* error = nullptr);

/// Makes the folder and its parents; true when it exists afterwards.
bool CreateFolder(const std::filesystem::path& path, std::string* error = nullptr);

/// Runs after every sync of a written file, on the thread that made it; none to stop. It lets a test or a benchmark
/// stand in for a slow disk, or see where the syncs happen. Gives the hook that it replaces.
void (*SetSyncHook(void (*hook)()))();

}  // namespace Engine::Files
