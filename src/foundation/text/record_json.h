#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/text/type_name.h"

/// Between JSON objects and records, whose fields are those listed in their `ENGINE_FIELDS`.
namespace Quillane::StringExtensions {

template <class T>
concept IntEnum = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, int>;

/// A number, a member's name, or several names joined by commas and combined bit-wise; else 0.
template <IntEnum T>
T ParseEnumCell(std::string_view text) {
    if (const std::optional<int> number = Engine::Text::TryParse<int>(text)) {
        return static_cast<T>(*number);
    }
    int bits = 0;
    if constexpr (Engine::NamedEnum<T>) {
        for (const std::string_view name : Engine::Text::Split(text, ',')) {
            const std::optional<T> member = Engine::EnumFromName<T>(Engine::Text::Trim(name));
            if (!member) {
                return T{};
            }
            bits |= static_cast<int>(*member);
        }
    }
    return static_cast<T>(bits);
}

/// Fills every bool, int, 64-bit, float, text and enum field from the cell of the same name; an absent or unreadable
/// cell gives false, 0 or "". Fields of other types are left alone. Any bool cell but the word false is true, even 0.
template <Engine::Record T>
bool DecodeTo(const Engine::Json& row, T& target) {
    if (!row.IsObject()) {
        Engine::Log::Info("Not JsonClass!!!");
        return false;
    }
    Engine::ForEachField(target, [&row]<class Field>(const char* name, [[maybe_unused]] Field& field) {
        [[maybe_unused]] const Engine::Json& cell = row[name];
        if constexpr (std::same_as<Field, bool>) {
            field = cell.AsBool();
        } else if constexpr (std::same_as<Field, int>) {
            field = cell.AsInt();
        } else if constexpr (std::same_as<Field, std::int64_t>) {
            field = cell.AsLong();
        } else if constexpr (std::same_as<Field, float>) {
            field = cell.AsFloat();
        } else if constexpr (std::same_as<Field, std::string>) {
            field = cell.AsText();
        } else if constexpr (IntEnum<Field>) {
            field = ParseEnumCell<Field>(cell.AsText());
        }
    });
    return true;
}

/// An object with the bool, int, enum, float and double fields, and the texts that are not empty or "null".
template <Engine::Record T>
Engine::Json EncodeToJsonClass(const T& record) {
    Engine::Json object = Engine::Json::Object();
    Engine::ForEachField(
        record, [&]<class Field>([[maybe_unused]] const char* name, [[maybe_unused]] const Field& field) {
            if constexpr (std::same_as<Field, bool> || std::same_as<Field, int> || std::floating_point<Field>) {
                object.Set(name, field);
            } else if constexpr (IntEnum<Field>) {
                object.Set(name, static_cast<int>(field));
            } else if constexpr (std::same_as<Field, std::string>) {
                if (!CollectionExtensions::IsNullOrEmpty(field)) {
                    object.Set(name, field);
                }
            }
        });
    return object;
}

/// The record's type, then a line "name:value" per field. A value that has no text shows as its type.
template <Engine::Record T>
std::string Obj2String(const T& record) {
    std::string text = FullTypeName(typeid(record)) + '\n';
    Engine::ForEachField(record, [&text]<class Field>(const char* name, [[maybe_unused]] const Field& field) {
        if constexpr (std::convertible_to<Field, Engine::Text::Argument>) {
            text += Engine::Text::Format("{0}:{1}\n", name, field);
        } else {
            text += Engine::Text::Format("{0}:{1}\n", name, FullTypeName(typeid(Field)));
        }
    });
    return text;
}

}  // namespace Quillane::StringExtensions
