/*
 * Turns a marked-up string into a flat list of characters, each carrying its own size and color.
 * The text is consumed from the front: whatever stands between a leading '<' and the next '>' is
 * offered to the markup state, which opens a tag, closes one or refuses it. Refused text is
 * decoded as ordinary characters. Colors and sizes sit on separate stacks, so the two kinds of tag
 * may overlap without nesting in each other.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"white", "#FFFFFF"},  {"black", "#000000"},  {"red", "#FF0000"},    {"green", "#00FF00"}, {"blue", "#0000FF"},
    {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"}, {"grey", "#808080"},  {"cyan", "#00FFFF"},
};

// A name is first swapped for its digits, so both spellings go through the same checks below.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, digits] : COLOR_NAMES) {
        if (value == name) value = digits;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end of the value; "#12G456" stops at the G and is refused.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha, so #FF8000 becomes 0xFF8000FF and the channel shifts suit both
    // lengths.
    if (value.size() == 7) bits = bits << 8 | 0xFFu;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFFu) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// With a base size of 20, "150%" gives 30, "+4" gives 24, "-4" gives 16 and "+50%" gives 30.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool isPercentage = value.ends_with('%');
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    if (isPercentage) value.remove_suffix(1);
    // std::from_chars reads a minus sign but stops at a plus, so only the plus is removed.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0.0f;
    const char* end = value.data() + value.size();
    if (std::from_chars(std::to_address(value.begin()), end, number).ptr != end) return std::nullopt;
    if (isPercentage) number *= baseSize / 100.0f;
    if (isRelative) number += baseSize;
    // std::from_chars also accepts "inf" and "nan", and a relative size can fall to zero or below.
    if (!std::isfinite(number) || number <= 0.0f) return std::nullopt;
    return number;
}

/// The tags that are open at some point of a text.
class Markup {
public:
    explicit Markup(float baseSize) : _baseSize(baseSize) {}

    /// False when `tag`, given without its brackets, is not markup.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (tag.starts_with("color=")) return Open(_colors, ParseColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(_sizes, ParseSize(ValueOf(tag), _baseSize));
        return false;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, _sizes.empty() ? _baseSize : _sizes.back(),
                _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    // A value that did not parse leaves the stack alone and makes the whole tag show up as text.
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing to close is still markup, so it vanishes from the text.
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _baseSize;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float baseSize) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    Markup markup(baseSize);
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && markup.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search skips the first character, so a refused '<' is taken as text and the loop
        // always advances.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        for (const char32_t code : Text::ToCodePoints(plain)) {
            // Dropping the carriage return turns "\r\n" into a single line break.
            if (code != U'\r') characters.push_back(markup.Style(code == U'\t' ? U' ' : code));
        }
        text.remove_prefix(plain.size());
    }
    return characters;
}

}  // namespace Engine
