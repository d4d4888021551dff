#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The save files: small, flat, and written or read whole. A failure is logged and gives a neutral result, and a
/// save that fails or is cut short leaves the earlier file as it was. One that failed is tried again after the next
/// that succeeds, since most owners write only when something has changed.
///
/// A save returns before the disk has its bytes, and a load sees them at once; a failure to write is logged in a
/// later frame. Main thread only.
///
/// Names and contents are by default stored as Base64 of UTF-16. That only keeps them from being read at a glance.
/// Read a file with the flags that it was written with.
namespace Quillane::FileSaveUtil {

void Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = true, bool useEncodeData = true);
/// Empty when there is no such file, or it cannot be read.
std::string Load(std::string_view fileName, bool useEncodeFileName = true, bool useEncodeData = true);

/// Stores the bytes as they are. Without data it only warns.
void SaveBytes(std::string_view fileName, std::optional<std::string_view> data, bool useEncodeFileName = true);
std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName = true);

}  // namespace Quillane::FileSaveUtil
