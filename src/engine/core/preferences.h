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
};

}  // namespace Engine
