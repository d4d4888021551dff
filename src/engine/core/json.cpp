/*
 * Holds a JSON document as a tree whose numbers, strings and flags are kept as text, and converts
 * it from and to JSON. `Parse` feeds the library's parser events to `Reader`, which builds the
 * tree on a stack of open containers; `ToString` has `Writer` walk the tree recursively. Lookups
 * that find nothing give a shared missing value, and the typed getters parse the text on each
 * call.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr std::size_t INDENT = 4;

// One constant for the whole process, so the reference outlives any document, and a chain such as
// `a["x"]["y"]` works when `x` is missing.
const Json& MissingValue() {
    static const Json MISSING;
    return MISSING;
}

class Writer {
public:
    explicit Writer(Json::Style style) : _style(style) {}

    // Moves the text out, so the writer is spent afterwards.
    std::string Take() { return std::move(_text); }

    void Write(const Json& value) {
        switch (value.GetKind()) {
            case Json::Kind::Missing:
            case Json::Kind::Null: _text += "null"; break;
            case Json::Kind::Bool:
            case Json::Kind::Number:
                // In the quoted style 5 becomes "5" and true becomes "true", while null stays
                // bare.
                _text += _style == Json::Style::Quoted ? '"' + value.AsText() + '"' : value.AsText();
                break;
            case Json::Kind::String: WriteString(value.AsText()); break;
            case Json::Kind::Array: WriteList('[', value.Items(), ']'); break;
            case Json::Kind::Object: WriteList('{', value.Members(), '}'); break;
        }
    }

private:
    void Write(const Json::Member& member) {
        WriteString(member.key);
        _text += _style == Json::Style::Indented ? ": " : ":";
        Write(member.value);
    }

    void WriteString(const std::string& text) {
        // The library does the escaping. With `replace`, invalid UTF-8 becomes the replacement
        // character instead of raising an exception.
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // Serves arrays and objects alike: the entry's type picks the `Write` for a value or the one
    // for a member.
    template <class Entry>
    void WriteList(char open, std::span<const Entry> entries, char close) {
        _text += open;
        ++_depth;
        for (const Entry& entry : entries) {
            // The first entry is known by its address, so it gets no comma before it.
            _text += &entry == entries.data() ? "" : ",";
            BreakLine();
            Write(entry);
        }
        --_depth;
        // An empty list stays on one line as `[]`. The depth is already lowered, so a closing
        // bracket lines up with the line that opened the list.
        if (!entries.empty()) {
            BreakLine();
        }
        _text += close;
    }

    void BreakLine() {
        if (_style == Json::Style::Indented) {
            _text.append(1, '\n').append(_depth * INDENT, ' ');
        }
    }

    Json::Style _style;
    std::string _text;
    std::size_t _depth = 0;
};

}  // namespace

/// Builds a document from the parser's events, which unlike its own tree still carry each number's text.
class Json::Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json document;
    std::string error;

    bool null() override { return Put(Null()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Ignores the parsed number and keeps its digits, so 0.10 stays 0.10. Where the locale writes
    // a comma, 1,5 is turned back into 1.5.
    bool number_float(number_float_t, const string_t& literal) override {
        // The parser hands over its own buffer, in which the point has become the locale's.
        return Put(Json(Kind::Number, Text::Replace(literal, ",", ".")));
    }

    // Runs before each member's value and notes where `Put` must store it. For {"a":1,"b":2,"a":3}
    // the second `a` finds place 0 again, so the result is a = 3, then b = 2. The map saves
    // searching all members for each key.
    bool key(string_t& key) override {
        OpenValue& open = _open.back();
        const auto [place, isNew] = open.placeOfKey.try_emplace(key, open.value._members.size());
        if (isNew) {
            open.value._members.push_back({std::move(key), {}});
        }
        open.currentPlace = place->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) override {
        // The message starts with a bracketed tag. Without a bracket, `npos + 1` wraps to 0 and
        // the whole message is kept.
        const std::string_view message = fault.what();
        error = Text::Trim(message.substr(message.find(']') + 1));  // Without the library's error number.
        return false;
    }

private:
    // A container still being filled. The place is an index and not a pointer, since the member
    // vector may move as it grows.
    struct OpenValue {
        Json value;
        std::unordered_map<std::string, std::size_t> placeOfKey{};
        std::size_t currentPlace = 0;
    };

    bool Open(Json container) {
        // Counts only the containers open at once, so [[],[]] reaches a depth of 2. Returning
        // false ends the parse, and the limit also bounds the recursion of `Writer` over a parsed
        // document.
        if (_open.size() == MAX_DEPTH) {
            error = "the document is nested too deeply";
            return false;
        }
        _open.push_back({std::move(container)});
        return true;
    }

    // A container joins its parent only when complete. In [1,{"a":2}] the object is popped at its
    // brace and then put into the array as the second item.
    bool Close() {
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(finished));
    }

    // Stores a finished value: as the document if nothing is open, as the next item of an array,
    // or under the key that `key` noted last.
    bool Put(Json value) {
        if (_open.empty()) {
            document = std::move(value);
        } else if (OpenValue& open = _open.back(); open.value.IsArray()) {
            open.value._items.push_back(std::move(value));
        } else {
            open.value._members[open.currentPlace].value = std::move(value);
        }
        return true;
    }

    std::vector<OpenValue> _open;
};

Json::Json(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}

Json::Json(std::string text) : Json(Kind::String, std::move(text)) {}

// JSON has no literal for NaN or infinity, so those travel as strings.
Json::Json(float value) : Json(std::isfinite(value) ? Kind::Number : Kind::String, Text::ToString(value)) {}

Json::Json(double value) : Json(std::isfinite(value) ? Kind::Number : Kind::String, Text::ToString(value)) {}

Json Json::Null() {
    return {Kind::Null, "null"};
}

Json Json::Array() {
    return {Kind::Array, {}};
}

Json Json::Object() {
    return {Kind::Object, {}};
}

Json Json::Parse(std::string_view text, std::string* error) {
    Reader reader;
    // On failure the half-built document is dropped and a missing value returned; on success
    // `error` is left untouched.
    if (nlohmann::json::sax_parse(text, &reader)) {
        return std::move(reader.document);
    }
    if (error != nullptr) {
        *error = std::move(reader.error);
    }
    return {};
}

// Searches the members one by one, so a lookup takes longer the more members there are. A value
// that is no object has none and gives the missing value.
const Json& Json::operator[](std::string_view key) const {
    const auto member = std::ranges::find(_members, key, &Member::key);
    return member != _members.end() ? member->value : MissingValue();
}

const Json& Json::operator[](std::size_t index) const {
    return index < _items.size() ? _items[index] : MissingValue();
}

// Zero for a value that is neither an array nor an object, since it has no members.
std::size_t Json::Size() const {
    return IsArray() ? _items.size() : _members.size();
}

// The span looks into this value, so adding items or destroying the value ends its use.
std::span<const Json> Json::Items() const {
    return _items;
}

std::span<const Json::Member> Json::Members() const {
    return _members;
}

// Goes by the text and not by the kind, so the string "12" reads as 12, which also lets quoted
// output be read back as numbers.
int Json::AsInt(int fallback) const {
    return Text::TryParse<int>(_text).value_or(fallback);
}

std::int64_t Json::AsLong(std::int64_t fallback) const {
    return Text::TryParse<std::int64_t>(_text).value_or(fallback);
}

float Json::AsFloat(float fallback) const {
    return Text::TryParse<float>(_text).value_or(fallback);
}

double Json::AsDouble(double fallback) const {
    return Text::TryParse<double>(_text).value_or(fallback);
}

// The fallback serves only empty text, as a container has. Text that is there but does not parse
// as a flag counts as true.
bool Json::AsBool(bool fallback) const {
    return _text.empty() ? fallback : Text::TryParse<bool>(_text).value_or(true);
}

// Turns any other kind into an empty object first, dropping what it held. A known key keeps its
// place among the members and a new one goes last, so output order follows first insertion.
Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) {
        *this = Object();
    }
    if (const auto member = std::ranges::find(_members, key, &Member::key); member != _members.end()) {
        member->value = std::move(value);
    } else {
        _members.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

// Like `Set`, starts afresh as an empty array if the value was of another kind.
Json& Json::Add(Json value) {
    if (!IsArray()) {
        *this = Array();
    }
    _items.push_back(std::move(value));
    return *this;
}

// False when the key was not there, also on a value that is no object.
bool Json::Remove(std::string_view key) {
    return std::erase_if(_members, [key](const Member& member) { return member.key == key; }) > 0;
}

std::string Json::ToString(Style style) const {
    Writer writer(style);
    // A value that tests false gives an empty string.
    if (*this) {
        writer.Write(*this);
    }
    return writer.Take();
}

// Compares field by field, so members in another order make objects unequal, and numbers compare
// as text: parsed 1.0 and 1.00 differ.
bool Json::operator==(const Json& other) const = default;

}  // namespace Engine
