/*
 * Owns the one process-wide tracker, which is empty until `Initialize`, and answers queries from
 * copies of its record. `Initialize` loads or creates the record, opens a session and starts the
 * counting: normally on the tracker's own thread, in a headless run through `FrameTicker` at the
 * end of frames.
 */
#include "app/device/session_time_tracker.h"

#include <stdexcept>

#include "app/device/time_tracker.h"
#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace Quillane {
namespace {

std::optional<TimeTracker>& Tracker() {
    return Engine::Global<std::optional<TimeTracker>>();
}

/// Takes the thread's place in a headless run, where every clock follows the frames.
class FrameTicker final : public Engine::System {
public:
    // Uses the tracker without a check, so `Initialize` must fill it before it makes this object.
    // The first second counts at once, as it does on the thread.
    FrameTicker() : System(Engine::ESystemOrder::Services) { Tracker()->CountSecond(true); }

    void EndFrame() override {
        // A long frame adds one second at most: after a tick at 10.0, a frame ending at 12.5 adds
        // one, and the next is due at 13.5.
        if (Engine::Time::Real() < _lastTick + 1) return;
        _lastTick = Engine::Time::Real();
        Tracker()->CountSecond(++_ticks % TICKS_PER_SAVE == 0);
    }

private:
    /// These seconds pass faster than a disk syncs.
    static constexpr int TICKS_PER_SAVE = 60;

    double _lastTick = Engine::Time::Real();
    int _ticks = 0;
};

SessionData Snapshot() {
    if (!Tracker()) throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    return Tracker()->Snapshot();
}

}  // namespace

void SessionTimeTracker::Initialize() {
    if (Tracker()) return;

    const Engine::DateTime now = Engine::WallClock::Now();
    SessionData data = SessionFileManager().LoadSessionData().value_or(SessionData::Create(now));
    // The count is cleared before the session opens and adds one, so the first run of a day has 1
    // and the second has 2.
    if (data.RollDate(now)) data.sessionCount = 0;
    data.OpenSession(now);
    if (Engine::Application::IsHeadless()) {
        Tracker().emplace(std::move(data), std::nullopt);
        Engine::Global<FrameTicker>();
    } else {
        Tracker().emplace(std::move(data), std::chrono::seconds(1));
    }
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
