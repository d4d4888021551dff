#include "app/device/session_time_tracker.h"

#include <stdexcept>

#include "app/device/time_tracker.h"
#include "engine/core/global.h"

namespace Quillane {
namespace {

std::optional<TimeTracker>& Tracker() {
    return Engine::Global<std::optional<TimeTracker>>();
}

SessionData Snapshot() {
    if (!Tracker()) throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    return Tracker()->Snapshot();
}

}  // namespace

void SessionTimeTracker::Initialize() {
    if (Tracker()) return;

    const Engine::DateTime now = Engine::WallClock::Now();
    SessionData data = SessionFileManager().LoadSessionData().value_or(SessionData::Create(now));
    if (data.RollDate(now)) data.sessionCount = 0;
    data.OpenSession(now);
    Tracker().emplace(std::move(data));
}

int SessionTimeTracker::GetSessionCount() {
    return Snapshot().sessionCount;
}

double SessionTimeTracker::GetTotalPlayTimeSeconds() {
    return Snapshot().totalPlayTime.TotalSeconds();
}

double SessionTimeTracker::GetTodayPlayTimeSeconds() {
    return Snapshot().todayPlayTime.TotalSeconds();
}

double SessionTimeTracker::GetElapsedTimeSeconds() {
    return Snapshot().elapsedTime.TotalSeconds();
}

Engine::DateTime SessionTimeTracker::GetSessionStartTimeDateTime() {
    return Snapshot().sessionStartTime;
}

void SessionTimeTracker::Pause() {
    if (Tracker()) Tracker()->Pause();
}

void SessionTimeTracker::Resume() {
    if (Tracker()) Tracker()->Resume();
}

void SessionTimeTracker::Quit() {
    if (Tracker()) Tracker()->Stop();
}

}  // namespace Quillane
