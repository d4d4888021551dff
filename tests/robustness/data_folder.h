#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// One file of a data folder.
struct SavedFile {
    std::filesystem::path path;  ///< Below the data folder.
    std::string bytes;

    /// Whether it is stored as Base64 of UTF-16.
    bool IsEncoded() const;
    /// What the game reads from it.
    std::string Text() const;
    /// The same file holding another text, encoded as this one is.
    SavedFile WithText(const std::string& text) const;
    /// Whether it holds a whole document, number or word.
    bool IsWhole() const;
};

/// The files of a data folder by the names that the game knows them by. The stand-ins' journal is not among them.
using DataFolder = std::map<std::string, SavedFile>;

DataFolder ReadDataFolder(const std::filesystem::path& folder);
/// Leaves nothing else in the folder.
void WriteDataFolder(const std::filesystem::path& folder, const DataFolder& files);

/// A line for each file that the two do not have alike.
std::vector<std::string> Differences(const DataFolder& expected, const DataFolder& actual);

}  // namespace Testing
