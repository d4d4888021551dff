#pragma once

#include <optional>
#include <string>

#include "app/device/json_file.h"
#include "engine/core/date_time.h"

namespace Quillane {

/// The sessions and play time of this installation. All times are local.
struct SessionData {
    /// A record with nothing counted yet, and a new id.
    static SessionData Create(Engine::DateTime now);

    void OpenSession(Engine::DateTime now);
    /// Starts today's play time afresh if `now` lies on another date, and returns whether it does.
    bool RollDate(Engine::DateTime now);

    Engine::DateTime sessionStartTime;
    Engine::TimeSpan elapsedTime;
    int sessionCount = 0;  ///< Since the first launch of the day.
    std::string sessionId;
    Engine::TimeSpan todayPlayTime;
    Engine::TimeSpan totalPlayTime;
    Engine::DateTime currentDate;  ///< The day that `todayPlayTime` belongs to.
    Engine::DateTime lastSessionEndTime;
};

/// Keeps the record in `session_data.json`.
class SessionFileManager {
public:
    /// None without a readable file. A member that is missing or damaged is as in a new record; the rest is kept.
    std::optional<SessionData> LoadSessionData() const;
    void SaveSessionData(const SessionData& sessionData) const;

private:
    JsonFile _file{"session_data.json",
                   {"Failed to load session data: ", "Failed to save session data: ", Engine::ELogLevel::Info}};
};

}  // namespace Quillane
