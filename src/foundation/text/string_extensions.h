#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// Digests, Base64, saved dates and small text chores. Lengths and characters here are UTF-16 units.
namespace Quillane::StringExtensions {

inline constexpr std::string_view DefaultFormatForDateTime = Engine::DateTime::DEFAULT_FORMAT;

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);
/// 44 characters of Base64.
std::string ToSha256(std::string_view text);

/// Base64 of the text's UTF-16 little-endian bytes.
std::string EncodeToBase64(std::string_view text);
/// The reverse. Throws `std::invalid_argument` when the text is not Base64.
std::string DecodeFromBase64(std::string_view base64);

/// The earliest date unless the text matches the format exactly.
Engine::DateTime ToDateTime(std::string_view text, std::string_view format = DefaultFormatForDateTime);
std::string DateTimeToString(Engine::DateTime date);

/// "user_data_key" becomes "UserDataKey".
std::string ConvertClassString(std::string_view text);

/// A longer text is cut to `length` and gets "..." appended.
std::string Short(std::string_view text, std::size_t length);

/// The text with every malformed sequence replaced by U+FFFD.
std::string Unicode(std::string_view text);

/// The text with everything but printable ASCII written as \uXXXX.
std::string UTF8(std::string_view text);

std::string Join(std::span<const std::string> texts, std::string_view delimiter);

/// Hands each character to `mapping`, last first, and puts its answer in place; no answer removes the character.
std::string ReplaceChar(std::string_view text, const std::function<std::optional<char16_t>(char16_t)>& mapping);

}  // namespace Quillane::StringExtensions
