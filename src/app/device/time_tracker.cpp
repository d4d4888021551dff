/*
 * Counts unpaused time in whole seconds, one for each call of `CountSecond`, made by the own
 * thread or by the owner. A tick first settles which session and date it belongs to, then adds its
 * second.
 */
#include "app/device/time_tracker.h"

#include <cmath>
#include <condition_variable>

namespace Quillane {

using namespace Engine;

bool TimeTracker::ShouldStartNewSession(const SessionData& sessionData, DateTime currentTime) {
    return (currentTime - sessionData.lastSessionEndTime).TotalMinutes() > SessionTimeoutMinutes;
}

TimeTracker::TimeTracker(SessionData sessionData, std::optional<std::chrono::milliseconds> tickInterval)
    : _sessionData(std::move(sessionData)) {
    if (!tickInterval) return;
    _trackingThread = std::jthread(
        [this, interval = *tickInterval](const std::stop_token& stop) { TrackSessionTime(stop, interval); });
}

void TimeTracker::CountSecond(bool isSaving) {
    if (_isPaused) return;
    Tick(WallClock::Now());
    if (isSaving) _files.SaveSessionData(Snapshot());  // Outside the lock, so that no reader waits for the disk.
}

SessionData TimeTracker::Snapshot() const {
    const std::scoped_lock lock(_mutex);
    return _sessionData;
}

void TimeTracker::Stop() {
    // Replacing the thread asks it to stop and joins it, so no late tick or save can follow the
    // final one below.
    _trackingThread = {};
    Pause();
    _sessionData.lastSessionEndTime = WallClock::Now();
    _files.SaveSessionData(_sessionData);
}

void TimeTracker::TrackSessionTime(const std::stop_token& stop, std::chrono::milliseconds tickInterval) {
    std::condition_variable_any sleep;
    do {
        CountSecond(true);
        std::unique_lock lock(_mutex);
        // The condition is constantly false, so a spurious wake-up does not shorten the interval;
        // only the time-out or a stop request ends the wait. The mutex is released meanwhile.
        sleep.wait_for(lock, stop, tickInterval, [] { return false; });
    } while (!stop.stop_requested());
}

void TimeTracker::Tick(DateTime now) {
    constexpr TimeSpan SECOND(TimeSpan::TICKS_PER_SECOND);

    const std::scoped_lock lock(_mutex);
    // Paused ticks do not move `_lastCheckedTime`, so a pause of six minutes opens a new session
    // and one of four does not. The absolute value makes a clock set back count as well.
    if (std::abs((now - _lastCheckedTime).TotalMinutes()) > SessionTimeoutMinutes) _sessionData.OpenSession(now);
    // Comes before the adding, so that the first second after midnight goes to the new day.
    _sessionData.RollDate(now);
    for (TimeSpan* counter : {&_sessionData.elapsedTime, &_sessionData.todayPlayTime, &_sessionData.totalPlayTime}) {
        *counter = *counter + SECOND;
    }
    _lastCheckedTime = now;
}

}  // namespace Quillane
