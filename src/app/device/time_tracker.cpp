#include "app/device/time_tracker.h"

#include <cmath>
#include <condition_variable>

namespace Quillane {

using namespace Engine;

bool TimeTracker::ShouldStartNewSession(const SessionData& sessionData, DateTime currentTime) {
    return (currentTime - sessionData.lastSessionEndTime).TotalMinutes() > SessionTimeoutMinutes;
}

TimeTracker::TimeTracker(SessionData sessionData, std::chrono::milliseconds tickInterval)
    : _sessionData(std::move(sessionData)),
      _trackingThread([this, tickInterval](const std::stop_token& stop) { TrackSessionTime(stop, tickInterval); }) {}

SessionData TimeTracker::Snapshot() const {
    const std::scoped_lock lock(_mutex);
    return _sessionData;
}

void TimeTracker::Stop() {
    _trackingThread = {};
    _sessionData.lastSessionEndTime = WallClock::Now();
    _files.SaveSessionData(_sessionData);
}

void TimeTracker::TrackSessionTime(const std::stop_token& stop, std::chrono::milliseconds tickInterval) {
    std::condition_variable_any sleep;
    do {
        if (!_isPaused) {
            Tick(WallClock::Now());
            _files.SaveSessionData(Snapshot());  // Outside the lock, so that no reader waits for the disk.
        }
        std::unique_lock lock(_mutex);
        sleep.wait_for(lock, stop, tickInterval, [] { return false; });
    } while (!stop.stop_requested());
}

void TimeTracker::Tick(DateTime now) {
    constexpr TimeSpan SECOND(TimeSpan::TICKS_PER_SECOND);

    const std::scoped_lock lock(_mutex);
    if (std::abs((now - _lastCheckedTime).TotalMinutes()) > SessionTimeoutMinutes) _sessionData.OpenSession(now);
    _sessionData.RollDate(now);
    for (TimeSpan* counter : {&_sessionData.elapsedTime, &_sessionData.todayPlayTime, &_sessionData.totalPlayTime}) {
        *counter = *counter + SECOND;
    }
    _lastCheckedTime = now;
}

}  // namespace Quillane
