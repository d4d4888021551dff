/*
 * Does calendar arithmetic, parsing and formatting on one count of ticks since the start of year
 * 1. Calendar parts go through `std::chrono`, whose days count from 1970, so a fixed shift joins
 * the two scales. Results are made by `FromTicks`, which clamps them to the years 1 to 9999.
 * `TryParseExact` and `ToString` walk a format alike, one run of equal characters at a time, and
 * share the table of field letters; `TryParse` tries a few fixed formats through the former.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr int MAX_YEAR = 9999;
// From 1 January of year 1: 1969 years of 365 days, and 477 leap days.
constexpr std::int64_t DAYS_BEFORE_1970 = 719'162;
constexpr std::int64_t SECONDS_BEFORE_1970 = DAYS_BEFORE_1970 * 86'400;
// The last tick of year 9999; the years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
constexpr double MAX_SPAN_TICKS = 4.5e18;  // Two of these, or one and a date, still add up within 64 bits.
// A tick is a ten-millionth of a second, so seven digits hold it exactly.
constexpr std::size_t FRACTION_DIGITS = 7;

/// The format letters, in the order of `Fields`.
constexpr std::string_view FIELD_LETTERS = "yMdHmsf";
// The index of `f` above. It is handled apart, because its digits count from the left.
constexpr std::size_t FRACTION_FIELD = 6;
using Fields = std::array<int, FIELD_LETTERS.size()>;

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

/// How often the first character of a format repeats.
std::size_t RunLength(std::string_view format) {
    // The search gives `npos` when the run reaches the end, which `min` turns into the whole
    // length. The format must not be empty.
    return std::min(format.find_first_not_of(format.front()), format.size());
}

// Keeps signs and spaces out of the fields. An empty text passes, so the caller compares lengths
// as well.
bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Pads on the right: "25" becomes 2,500,000 ticks, a quarter of a second. Digits after the seventh
// are cut off.
int FractionTicks(std::string_view digits) {
    std::string padded(digits);
    padded.resize(FRACTION_DIGITS, '0');
    return Text::TryParse<int>(padded).value_or(0);
}

std::string UtcOffsetText(DateTime local) {
    std::tm parts{};
    const std::time_t seconds = local.ToUnixSeconds();
    // Not mktime, which reloads the zone at every call and trips the thread sanitizer. The first pass guesses the
    // offset; the second corrects it near a change of the clocks.
    for (int pass = 0; pass < 2; ++pass) {
        // At noon in a zone two hours ahead, the first pass asks about 12:00 UTC, as the offset is
        // still 0, and the second about 10:00 UTC, the true instant.
        const std::time_t instant = seconds - parts.tm_gmtoff;
        localtime_r(&instant, &parts);
    }
    // The sign is written apart, so the remainder must not be negative: -12,600 seconds become 210
    // minutes, hence -03:30.
    const long minutes = std::abs(parts.tm_gmtoff) / 60;
    return fmt::format("{}{:02}:{:02}", parts.tm_gmtoff < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::string_view WithoutOffset(std::string_view text) {
    constexpr std::size_t OFFSET_LENGTH = 6;
    if (text.ends_with('Z')) {
        return text.substr(0, text.size() - 1);
    }
    // A date alone also has a minus sixth from its end: "2024-01-05" gives "-01-05". The colon in
    // the format tells it from an offset.
    const std::string_view tail = text.substr(text.size() - std::min(text.size(), OFFSET_LENGTH));
    const bool hasOffset =
        (tail.starts_with('+') || tail.starts_with('-')) && DateTime::TryParseExact(tail.substr(1), "HH:mm");
    return hasOffset ? text.substr(0, text.size() - OFFSET_LENGTH) : text;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::isnan(seconds) ? 0.0 : seconds * TICKS_PER_SECOND;
    // Clamped while still a double, because `llround` has no defined result beyond 64 bits.
    // Infinity stops at the limit.
    return TimeSpan(std::llround(std::clamp(ticks, -MAX_SPAN_TICKS, MAX_SPAN_TICKS)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> date = TryCreate(year, month, day, hour, minute, second);
    if (!date) {
        throw std::out_of_range(fmt::format("no such date: {}/{}/{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *date;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // These ranges come before the calendar check because chrono's month and day hold only small
    // numbers, and a larger int may not survive the conversion.
    if (!within(year, 1, MAX_YEAR) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 29 February 2023.
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime date;
    date._ticks = std::clamp<std::int64_t>(ticks, 0, MAX_TICKS);
    return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Clamped before the multiplication, which could overflow for a distant time.
    seconds = std::clamp(seconds, -SECONDS_BEFORE_1970, MAX_TICKS / TimeSpan::TICKS_PER_SECOND);
    return FromTicks((seconds + SECONDS_BEFORE_1970) * TimeSpan::TICKS_PER_SECOND);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    // Fields that the format leaves out keep these values: 1 January of year 1, at midnight. That
    // lets "HH:mm" be read alone.
    Fields fields{1, 1, 1};
    while (!format.empty()) {
        const std::size_t length = RunLength(format);
        const std::size_t field = FIELD_LETTERS.find(format.front());
        // `substr` stops at the end of the text, so a text that is too short shows up as a short
        // piece.
        const std::string_view piece = text.substr(0, length);
        const bool isLiteral = field == std::string_view::npos;
        if (piece.size() != length || !(isLiteral ? format.starts_with(piece) : IsDigits(piece))) {
            return std::nullopt;
        }
        if (!isLiteral) {
            // A number too large for an int becomes -1, which `TryCreate` refuses.
            fields[field] = field == FRACTION_FIELD ? FractionTicks(piece) : Text::TryParse<int>(piece).value_or(-1);
        }
        format.remove_prefix(length);
        text.remove_prefix(length);
    }
    const auto [year, month, day, hour, minute, second, fraction] = fields;
    const std::optional<DateTime> date = TryCreate(year, month, day, hour, minute, second);
    if (!date || !text.empty()) {
        return std::nullopt;
    }
    return *date + TimeSpan(fraction);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = WithoutOffset(Text::Trim(text));
    const std::size_t point = text.find('.');
    // One `f` for each character after the point, so ".25" is read with ".ff". The offset must be
    // gone by now, or it would be counted too.
    const std::string fraction = point == std::string_view::npos ? "" : '.' + std::string(text.size() - point - 1, 'f');
    constexpr std::array<std::string_view, 4> FORMATS{DEFAULT_FORMAT, "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss",
                                                      "yyyy-MM-dd"};
    for (const std::string_view format : FORMATS) {
        if (const std::optional<DateTime> date = TryParseExact(text, std::string(format) + fraction)) {
            return date;
        }
    }
    return std::nullopt;
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Divides before it shifts: ticks are not negative, so a part of a second is dropped toward
    // the past, before 1970 as well.
    return _ticks / TimeSpan::TICKS_PER_SECOND - SECONDS_BEFORE_1970;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

std::string DateTime::ToString(std::string_view format) const {
    if (format == "o") {
        return ToString("yyyy-MM-ddTHH:mm:ss.fffffff") + UtcOffsetText(*this);
    }
    // The fraction's slot stays 0; its digits are taken from the ticks below.
    const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!format.empty()) {
        const std::size_t length = RunLength(format);
        const std::size_t field = FIELD_LETTERS.find(format.front());
        if (field == std::string_view::npos) {
            text += format.substr(0, length);
        } else if (field == FRACTION_FIELD) {
            // Cut, not rounded: 1,239,999 ticks under "fff" give 123. The leading zeros must be
            // there before the cut.
            text += fmt::format("{:07}", _ticks % TimeSpan::TICKS_PER_SECOND).substr(0, length);
        } else {
            // The run's length is only the least width: March is 03 under "MM", but the year 2024
            // under "yy" is still 2024.
            text += fmt::format("{:0{}}", fields[field], length);
        }
        format.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamped first, so that the sum stays within 64 bits. A span of `MAX_TICKS` already reaches
    // from one end to the other, so no result changes.
    return FromTicks(_ticks + std::clamp(span.Ticks(), -MAX_TICKS, MAX_TICKS));
}

}  // namespace Engine
