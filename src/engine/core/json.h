#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value that keeps the order of its members and the text of each leaf.
///
/// Reading never fails: a lookup that finds nothing gives a missing value, which tests false and reads as the fallback,
/// so `save["hero"]["level"].AsInt(1)` is safe on any document. A quoted scalar reads like a bare one.
class Json {
public:
    enum class Kind : std::uint8_t { Missing, Null, Bool, Number, String, Array, Object };

    enum class Style : std::uint8_t {
        Quoted,    ///< Compact, every scalar as a string: {"level":"2","won":"true"}. Most saves use it.
        Plain,     ///< Compact and typed: {"level":2,"won":true}.
        Indented,  ///< Typed, one member per line, four spaces per level.
    };

    /// A template only so that it can hold a `Json` while that class is still being declared.
    template <class Value>
    struct Keyed {
        std::string key;
        Value value;

        bool operator==(const Keyed&) const = default;
    };
    using Member = Keyed<Json>;

    /// Deeper documents are refused, so that no input can exhaust the stack.
    static constexpr std::size_t MAX_DEPTH = 128;

    /// A missing value.
    Json() = default;
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(float value);
    Json(double value);
    template <std::same_as<bool> T>
    Json(T value) : Json(Kind::Bool, value ? "true" : "false") {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json(Kind::Number, std::to_string(value)) {}

    static Json Null();
    static Json Array();
    static Json Object();

    /// An array of the elements of any range whose elements convert to `Json`.
    template <class Range>
    static Json ArrayOf(const Range& range) {
        Json array = Array();
        for (const auto& element : range) {
            array.Add(element);
        }
        return array;
    }

    /// The document, or a missing value when the text is not JSON; `error` then receives the reason and its place.
    /// Of two members with one key, the later value stands in the earlier place.
    static Json Parse(std::string_view text, std::string* error = nullptr);

    Kind GetKind() const { return _kind; }
    /// False only for a missing value; a JSON null is present.
    explicit operator bool() const { return _kind != Kind::Missing; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// The member or element, or a missing value. To write, use `Set` and `Add`.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    bool Has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    /// The number of elements or members; 0 for anything else.
    std::size_t Size() const;
    /// The elements of an array; empty for anything else.
    std::span<const Json> Items() const;
    /// The members of an object in their order; empty for anything else.
    std::span<const Member> Members() const;

    /// A string's characters, a number as written, or "true", "false", "null"; empty for anything else.
    const std::string& AsText() const { return _text; }
    /// The fallback unless the text is a whole number in range: "10.0" and "1e3" are not.
    int AsInt(int fallback = 0) const;
    std::int64_t AsLong(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const;
    double AsDouble(double fallback = 0.0) const;
    /// The words true and false in any case; any other text is true, and no text is the fallback.
    bool AsBool(bool fallback = false) const;

    /// Stores a member, in its old place if the key is there. Anything but an object first becomes an empty one.
    /// Returns this object, so that calls chain.
    Json& Set(std::string_view key, Json value);
    /// Appends an element. Anything but an array first becomes an empty one. Returns this array.
    Json& Add(Json value);
    /// Whether there was such a member.
    bool Remove(std::string_view key);

    /// The document's text, always valid JSON; empty for a missing value.
    std::string ToString(Style style = Style::Quoted) const;

    bool operator==(const Json& other) const;

private:
    class Reader;

    Json(Kind kind, std::string text);

    Kind _kind = Kind::Missing;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

}  // namespace Engine
