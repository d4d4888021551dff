/*
 * Creates, advances and stores the session record. Dates and spans are written as text, and the
 * loader checks each member by itself, so that one damaged value falls back alone and the others
 * survive.
 */
#include "app/device/session_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <random>

#include "engine/core/text.h"

namespace Quillane {
namespace {

using namespace Engine;

constexpr std::string_view GUID_SHAPE = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

/// Not from the game's generator: installations with one seed must still differ, and a draw would shift the game.
std::string NewGuid() {
    std::random_device entropy;
    std::string guid(GUID_SHAPE);
    for (char& character : guid) {
        // The range of `random_device` is a multiple of sixteen, so the remainder favours no
        // digit. The dashes of the shape stay as they are.
        if (character == 'x') character = HEX_DIGITS[entropy() % HEX_DIGITS.size()];
    }
    return guid;
}

bool IsGuid(std::string_view text) {
    // The lengths must match too, and only lower-case digits pass, which is why the loader lowers
    // the text first.
    return std::ranges::equal(text, GUID_SHAPE, [](char character, char shape) {
        return shape == '-' ? character == '-' : HEX_DIGITS.find(character) != std::string_view::npos;
    });
}

/// [d.]hh:mm:ss
std::string WriteSpan(TimeSpan span) {
    // Days are split off so that the hours stay below 24: 26 hours and 5 seconds become
    // `1.02:00:05`. Fractions of a second are dropped.
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() > 0 ? fmt::format("{}.{}", span.Days(), clock) : clock;
}

TimeSpan ReadSpan(std::string_view text) {
    const std::size_t dot = text.find('.');
    // A dot means days only when it stands before the first colon. In `1.02:00:05` it does, giving
    // 1 and `02:00:05`; in `00:00:01.5` it belongs to the seconds.
    const bool hasDays = dot < text.find(':');
    const std::optional<int> days = hasDays ? Text::TryParse<int>(text.substr(0, dot)) : 0;
    const std::string clock(hasDays ? text.substr(dot + 1) : text);
    // The clock is read as the time of day on a dummy date, which leaves its format and ranges to
    // the date parser.
    const std::optional<DateTime> time = DateTime::TryParse("0001-01-01T" + clock);
    // An empty optional compares as less than 0, so unreadable days give a zero span, just as
    // negative ones do.
    return days >= 0 && time ? TimeSpan::FromDays(*days) + time->TimeOfDay() : TimeSpan();
}

}  // namespace

SessionData SessionData::Create(DateTime now) {
    return {.sessionStartTime = now, .sessionId = NewGuid(), .currentDate = now.Date(), .lastSessionEndTime = now};
}

void SessionData::OpenSession(DateTime now) {
    sessionStartTime = now;
    elapsedTime = {};
    // The count may come from the file with any value, and signed overflow is undefined, so it
    // stops at the maximum.
    if (sessionCount < std::numeric_limits<int>::max()) ++sessionCount;
}

bool SessionData::RollDate(DateTime now) {
    // Any other date counts, an earlier one too, so a clock set back across midnight also restarts
    // the day. The total is left alone.
    if (currentDate == now.Date()) return false;
    currentDate = now.Date();
    todayPlayTime = {};
    return true;
}

std::optional<SessionData> SessionFileManager::LoadSessionData() const {
    const Json record = _file.Load();
    if (!record) return std::nullopt;

    const DateTime now = WallClock::Now();
    const auto date = [&](const char* key) { return DateTime::TryParse(record[key].AsText()).value_or(now); };
    const std::string id = Text::ToLower(record["sessionId"].AsText());
    return SessionData{.sessionStartTime = date("sessionStartTime"),
                       .elapsedTime = ReadSpan(record["elapsedTime"].AsText()),
                       .sessionCount = record["sessionCount"].AsInt(),
                       .sessionId = IsGuid(id) ? id : NewGuid(),
                       .todayPlayTime = ReadSpan(record["todayPlayTime"].AsText()),
                       .totalPlayTime = ReadSpan(record["totalPlayTime"].AsText()),
                       .currentDate = date("currentDate").Date(),
                       .lastSessionEndTime = date("lastSessionEndTime")};
}

void SessionFileManager::SaveSessionData(const SessionData& sessionData) const {
    _file.Save(Json()
                   .Set("sessionStartTime", sessionData.sessionStartTime.ToString("o"))
                   .Set("elapsedTime", WriteSpan(sessionData.elapsedTime))
                   .Set("sessionCount", sessionData.sessionCount)
                   .Set("sessionId", sessionData.sessionId)
                   .Set("todayPlayTime", WriteSpan(sessionData.todayPlayTime))
                   .Set("totalPlayTime", WriteSpan(sessionData.totalPlayTime))
                   .Set("currentDate", sessionData.currentDate.ToString("yyyy-MM-dd"))
                   .Set("lastSessionEndTime", sessionData.lastSessionEndTime.ToString("o")));
}

}  // namespace Quillane
