/*
 * Reads a data folder into memory, writes it back and compares two such copies. File names and
 * contents may each be encoded on disk, so names are decoded to serve as keys, while contents stay
 * as stored and are decoded only on request. An untouched file therefore goes back byte for byte
 * to its own path.
 */
#include "robustness/data_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "foundation/text/string_extensions.h"

namespace Testing {

namespace fs = std::filesystem;
using Quillane::StringExtensions::DecodeFromBase64;
using Quillane::StringExtensions::EncodeToBase64;

namespace {

/// Every name and text that the game encodes starts with an ASCII character, whose second byte is zero.
bool LooksEncoded(const std::string& text) {
    const std::optional<std::string> bytes = Engine::Text::FromBase64(text);
    // The size tests come first, so that index 1 exists; an odd count cannot be UTF-16.
    return bytes && bytes->size() >= 2 && bytes->size() % 2 == 0 && (*bytes)[1] == '\0';
}

}  // namespace

bool SavedFile::IsEncoded() const {
    return LooksEncoded(bytes);
}

std::string SavedFile::Text() const {
    return IsEncoded() ? DecodeFromBase64(bytes) : bytes;
}

SavedFile SavedFile::WithText(const std::string& text) const {
    // The file's present bytes decide, so one that is empty takes the new text unencoded.
    return {path, IsEncoded() ? EncodeToBase64(text) : text};
}

bool SavedFile::IsWhole() const {
    const std::string text = Text();
    // An encoded file has at least two bytes, so all_of never passes on an empty text here. The
    // unsigned parameter keeps isalpha within its range.
    const bool isWord = IsEncoded() && std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c); });
    return isWord || Engine::Json::Parse(text);
}

DataFolder ReadDataFolder(const fs::path& folder) {
    DataFolder files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".jsonl") continue;
        const std::string name = entry.path().filename();
        files[LooksEncoded(name) ? DecodeFromBase64(name) : name] = {entry.path().lexically_relative(folder),
                                                                     Engine::Files::Read(entry.path()).value()};
    }
    return files;
}

void WriteDataFolder(const fs::path& folder, const DataFolder& files) {
    // Clears what an earlier run left. With no files to write, the folder itself stays missing.
    fs::remove_all(folder);
    for (const auto& [name, file] : files) {
        fs::create_directories((folder / file.path).parent_path());
        std::ofstream(folder / file.path, std::ios::binary) << file.bytes;
    }
}

// Stored bytes decide whether two files are alike; the decoded texts serve only the message.
std::vector<std::string> Differences(const DataFolder& expected, const DataFolder& actual) {
    std::vector<std::string> lines;
    for (const auto& [name, file] : expected) {
        if (!actual.contains(name)) {
            lines.push_back(name + " is gone");
        } else if (actual.at(name).bytes != file.bytes) {
            lines.push_back(fmt::format("{} holds {} instead of {}", name, actual.at(name).Text(), file.Text()));
        }
    }
    for (const auto& [name, file] : actual) {
        if (!expected.contains(name)) lines.push_back(name + " is new");
    }
    return lines;
}

}  // namespace Testing
