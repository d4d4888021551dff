#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "app/device/session_data.h"

namespace Quillane {

/// The thread that counts play time. Each tick adds one second, whatever the clock says, and saves the record.
class TimeTracker {
public:
    /// A longer gap between two counted ticks opens a new session.
    static constexpr int SessionTimeoutMinutes = 5;

    /// Whether the last session ended more than the time-out before `currentTime`.
    static bool ShouldStartNewSession(const SessionData& sessionData, Engine::DateTime currentTime);

    /// Starts the thread, whose first tick follows at once. Without an interval the ticks are left to the owner.
    TimeTracker(SessionData sessionData, std::optional<std::chrono::milliseconds> tickInterval);

    /// Counts one second, unless paused.
    void CountSecond(bool isSaving);

    /// The record as of the last tick.
    SessionData Snapshot() const;

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    /// Wakes and ends the thread, notes the end of the session and saves.
    void Stop();

private:
    void TrackSessionTime(const std::stop_token& stop, std::chrono::milliseconds tickInterval);
    void Tick(Engine::DateTime now);

    SessionFileManager _files;
    mutable std::mutex _mutex;  ///< Guards `_sessionData`.
    SessionData _sessionData;
    Engine::DateTime _lastCheckedTime = Engine::WallClock::Now();
    std::atomic<bool> _isPaused = false;
    std::jthread _trackingThread;  ///< Last, so that it starts after the rest is made and ends before it goes.
};

}  // namespace Quillane
