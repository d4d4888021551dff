/*
 * Hashes, encodes, parses and reshapes text. Several of the helpers convert to UTF-16 first and
 * back at the end, so their lengths and callbacks deal in 16-bit units, of which an emoji such as
 * U+1F600 takes two.
 */
#include "foundation/text/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/core/digest.h"
#include "engine/core/text.h"

namespace Quillane::StringExtensions {

namespace Text = Engine::Text;

std::string Md5Sum(std::string_view text) {
    return Text::ToHex(Engine::Digest::Md5(text));
}

std::string ToSha256(std::string_view text) {
    // Base64, whereas Md5Sum gives hex.
    return Text::ToBase64(Engine::Digest::Sha256(text));
}

std::string EncodeToBase64(std::string_view text) {
    std::string bytes;
    // Low byte first: A becomes the bytes 41 00 and the result QQA=. DecodeFromBase64 relies on
    // this order.
    for (const char16_t unit : Text::ToUtf16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return Text::ToBase64(bytes);
}

std::string DecodeFromBase64(std::string_view base64) {
    const std::optional<std::string> bytes = Text::FromBase64(base64);
    if (!bytes) {
        throw std::invalid_argument("the text is not valid Base64");
    }
    // Unsigned, because a negative char would set the upper bits when the two bytes are combined.
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>((*bytes)[at]); };
    std::u16string units;
    for (std::size_t at = 0; at < bytes->size(); at += 2) {
        // An odd last byte has no partner and becomes the replacement character.
        units += at + 1 < bytes->size() ? static_cast<char16_t>(byteAt(at) | byteAt(at + 1) << 8) : u'\uFFFD';
    }
    return Text::FromUtf16(units);
}

Engine::DateTime ToDateTime(std::string_view text, std::string_view format) {
    // A failed parse looks the same as a text that holds the minimum date.
    return Engine::DateTime::TryParseExact(text, format).value_or(Engine::DateTime::MinValue());
}

std::string DateTimeToString(Engine::DateTime date) {
    return date.ToString(DefaultFormatForDateTime);
}

// Turns user_item into UserItem. Only the first character and those after an underscore are
// raised; a leading underscore stays, so _id gives _Id.
std::string ConvertClassString(std::string_view text) {
    std::string result = Text::ToUpper(text.substr(0, 1));
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] != '_') {
            result += text[at - 1] == '_' ? Text::ToUpper(text.substr(at, 1)).front() : text[at];
        }
    }
    return result;
}

std::string Short(std::string_view text, std::size_t length) {
    const std::u16string units = Text::ToUtf16(text);
    // The dots come on top of the length, so a cut text has up to three more units than that.
    return units.size() > length ? Text::FromUtf16(units.substr(0, length)) + "..." : std::string(text);
}

std::string Unicode(std::string_view text) {
    return Text::FromUtf16(Text::ToUtf16(text));
}

std::string UTF8(std::string_view text) {
    std::string result;
    for (const char16_t unit : Text::ToUtf16(text)) {
        if (unit >= u' ' && unit <= u'~') {
            result += static_cast<char>(unit);
        } else {
            result += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }
    return result;
}

std::string Join(std::span<const std::string> texts, std::string_view delimiter) {
    return fmt::to_string(fmt::join(texts, delimiter));
}

std::string ReplaceChar(std::string_view text, const std::function<std::optional<char16_t>(char16_t)>& mapping) {
    if (!mapping) {
        return std::string(text);
    }
    const std::u16string units = Text::ToUtf16(text);
    std::u16string result;
    // The mapping sees the last unit first, which matters if it keeps state; returning no value
    // drops the unit.
    for (const char16_t unit : std::views::reverse(units)) {
        if (const std::optional<char16_t> mapped = mapping(unit)) {
            result += *mapped;
        }
    }
    // The units were collected back to front.
    std::ranges::reverse(result);
    return Text::FromUtf16(result);
}

}  // namespace Quillane::StringExtensions
