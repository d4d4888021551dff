#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/json.h"

namespace Services {

/// `services/journal.jsonl` in the data folder: every call that a stand-in took, one JSON object per line.
class Journal {
public:
    /// A journal that outgrows this becomes `journal.old.jsonl`, in place of the one before.
    static constexpr std::uintmax_t MAX_BYTES = 2 * 1024 * 1024;

    /// Written in place of a key or a token.
    static constexpr const char* HIDDEN = "***";

    static std::filesystem::path FilePath();

    /// A journal that cannot be written is silently lost: the crash log writes here, so an error line would loop.
    static void Record(std::string_view service, std::string_view call,
                       Engine::Json arguments = Engine::Json::Object());

    /// An absent value is written as null.
    template <class T>
    static Engine::Json OrNull(const std::optional<T>& value) {
        return value ? Engine::Json(*value) : Engine::Json::Null();
    }
};

}  // namespace Services
