/*
 * Converts between UTF-8, code points and UTF-16, and writes bytes as Base64 or hexadecimal. Both
 * UTF-8 readers go through `TakeCodePoint`, which shortens the view by at least one byte, so their
 * loops end on malformed input too. `FromUtf16` joins surrogate pairs and encodes through
 * `AppendUtf8`. Broken Unicode is replaced, whereas broken Base64 is refused as a whole.
 */
#include <bit>

#include "engine/core/text.h"

namespace Engine::Text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsSurrogate(char32_t unit) {
    // Clearing the low 11 bits maps the whole span from 0xD800 to 0xDFFF, both halves of a pair,
    // to its first value.
    return (unit & ~0x7FFU) == HIGH_SURROGATE;
}

int EncodedLength(char32_t code) {
    return 1 + (code >= 0x80 ? 1 : 0) + (code >= 0x800 ? 1 : 0) + (code >= FIRST_SUPPLEMENTARY ? 1 : 0);
}

/// Takes one sequence off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits of the first byte give the sequence length: 0xE2 is 11100010, so 3.
    // None means ASCII, and a single one marks a continuation byte, which cannot start a sequence.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t code = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence is left in the view, so a good character after a cut-off
        // one is still read.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Comparing lengths catches overlong forms: 0xC0 0x80 decodes to 0, which needs one byte and
    // not two.
    return EncodedLength(code) != length || code > LAST_CODE_POINT || IsSurrogate(code) ? REPLACEMENT : code;
}

void AppendUtf8(std::string& utf8, char32_t code) {
    const int length = EncodedLength(code);
    // The low byte of the shifted mask is the length mark: for length 3 it is 0xE0, and the cast
    // below drops the higher bits. So 0x20AC becomes E2 82 AC.
    const unsigned lengthMark = length == 1 ? 0U : 0xFF00U >> length;
    utf8 += static_cast<char>(lengthMark | code >> (6 * (length - 1)));
    // For a single byte the shift starts at -6, so nothing follows.
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        utf8 += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
}

}  // namespace

std::u32string ToCodePoints(std::string_view utf8) {
    std::u32string codes;
    while (!utf8.empty()) {
        codes += TakeCodePoint(utf8);
    }
    return codes;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        const char32_t code = TakeCodePoint(utf8);
        if (code < FIRST_SUPPLEMENTARY) {
            units += static_cast<char16_t>(code);
        } else {
            // For 0x1F600 the offset is 0xF600, whose upper bits give 0xD83D and lower ten give
            // 0xDE00. The low half needs no subtraction, as the low ten bits of 0x10000 are zero.
            units += static_cast<char16_t>(HIGH_SURROGATE + ((code - FIRST_SUPPLEMENTARY) >> 10));
            units += static_cast<char16_t>(LOW_SURROGATE + (code & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string utf8;
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        char32_t code = utf16[at];
        // At the end 0 stands in for the next unit; it is no surrogate, so a lone high half there
        // is replaced.
        const char32_t next = at + 1 < utf16.size() ? utf16[at + 1] : 0;
        if (IsSurrogate(code) && code < LOW_SURROGATE && IsSurrogate(next) && next >= LOW_SURROGATE) {
            code = FIRST_SUPPLEMENTARY + ((code - HIGH_SURROGATE) << 10) + (next - LOW_SURROGATE);
            ++at;
        }
        AppendUtf8(utf8, IsSurrogate(code) ? REPLACEMENT : code);
    }
    return utf8;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        std::uint32_t bits = 0;
        for (std::size_t index = 0; index < 3; ++index) {
            bits = bits << 8 | (index < group.size() ? static_cast<unsigned char>(group[index]) : 0U);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            // A group of n bytes fills n + 1 digits and the rest is padding: "M" gives "TQ==".
            text += index <= group.size() ? BASE64_DIGITS[bits >> (18 - 6 * index) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t digitCount = 0;
    std::size_t padCount = 0;
    for (const char symbol : text) {
        if (symbol == ' ' || symbol == '\t' || symbol == '\r' || symbol == '\n') {
            continue;
        }
        if (symbol == '=') {
            ++padCount;
            continue;
        }
        const std::size_t digit = BASE64_DIGITS.find(symbol);
        // Padding may stand at the end only, so a digit after "=" is refused.
        if (digit == std::string_view::npos || padCount > 0) {
            return std::nullopt;
        }
        ++digitCount;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // Bits already used remain above the new byte; the cast drops them. At most 12 bits
            // are pending at once, well within 32.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // The padding is required: "TQ==" is read, "TQ" is not. An empty text passes and gives empty
    // bytes.
    if (padCount > 2 || (digitCount + padCount) % 4 != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        text += DIGITS[static_cast<unsigned char>(byte) >> 4];
        // The mask gives an index from 0 to 15 even where `char` is signed and the byte negative.
        text += DIGITS[byte & 0xF];
    }
    return text;
}

}  // namespace Engine::Text
