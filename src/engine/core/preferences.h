#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Small named values kept in the data folder's `preferences.json`. Every change is saved at once, and is on the disk
/// by the next pause or quit; a file that cannot be written is written again with the next change.
/// A value is a number or a text; asking for the other kind gives the fallback. Main thread only.
class Preferences {
public:
    Preferences() = delete;

    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the preferences at once if the disk would not take them the last time and nothing has been set since:
    /// the last chance before the program ends, which the runtime gives them as it quits.
    static void SaveUnsaved();
};

}  // namespace Engine
