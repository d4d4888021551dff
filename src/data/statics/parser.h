#pragma once

#include <string_view>
#include <vector>

namespace Quillane {

/// Knows which record class each table has.
class IParser {
public:
    virtual ~IParser() = default;

    /// Whether `key` names a table.
    virtual bool IsKnown(std::string_view key) const = 0;
    /// Loads a table into `DataBase`, and ignores an unknown one. False only if the text is not JSON. `source` names
    /// where the text came from, for the log.
    virtual bool ParseStatic(std::string_view key, std::string_view jsonString, std::string_view source = {}) = 0;
};

/// The parser of the game's tables.
class Parser final : public IParser {
public:
    /// The name under which start-up asks for it.
    static constexpr std::string_view FULL_NAME = "Quillane.Statics.Parser";

    static std::vector<std::string_view> TableNames();

    bool IsKnown(std::string_view key) const override;
    bool ParseStatic(std::string_view key, std::string_view jsonString, std::string_view source = {}) override;
};

}  // namespace Quillane
