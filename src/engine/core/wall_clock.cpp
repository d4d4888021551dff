/*
 * Tells the date and time as a running base plus an offset. The base is the device's local clock
 * or, when following frames, the time last given to `FollowFrames`. Setting the clock changes only
 * the offset, so it runs on from the new time.
 */
#include <atomic>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/date_time.h"

namespace Engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

/// Not a `Global`, because other threads read the clock too. Each runtime starts it afresh.
struct ClockState {
    std::atomic<bool> followsFrames = false;
    std::atomic<TimeSpan> frameTime{};
    std::atomic<TimeSpan> offset{};
};

ClockState& State() {
    static ClockState state;
    return state;
}

TimeSpan UtcOffset(std::time_t unixSeconds) {
    std::tm parts{};
    // Fills the caller's own struct, where `localtime` would share one buffer between threads.
    localtime_r(&unixSeconds, &parts);
    return TimeSpan(parts.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

DateTime DeviceNow() {
    const auto now = std::chrono::system_clock::now();
    const TimeSpan sinceEpoch(std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count());
    return DateTime::FromUnixSeconds(0) + sinceEpoch + UtcOffset(std::chrono::system_clock::to_time_t(now));
}

/// The running time that the offset is added to.
TimeSpan Base() {
    return State().followsFrames ? State().frameTime.load() : TimeSpan(DeviceNow().Ticks());
}

}  // namespace

DateTime WallClock::Now() {
    return DateTime() + (Base() + State().offset);
}

DateTime WallClock::UtcNow() {
    const DateTime now = Now();
    return now - UtcOffset(now.ToUnixSeconds());
}

void WallClock::Set(DateTime now) {
    State().offset = TimeSpan(now.Ticks()) - Base();
}

void WallClock::Start(std::string_view now, bool followsFrames) {
    // A text that does not parse throws before any state is changed.
    const std::optional<DateTime> start = now.empty() ? DeviceNow() : DateTime::TryParse(now);
    if (!start) {
        throw std::invalid_argument("'" + std::string(now) + "' is not a date and time such as 2031-03-01T09:00:00");
    }
    State().followsFrames = followsFrames;
    State().frameTime = TimeSpan();
    // Must come last, since the offset is measured against the base chosen above. Following frames
    // from 09:00, `FollowFrames(90)` then gives 09:01:30.
    Set(*start);
}

void WallClock::FollowFrames(double realSeconds) {
    // Replaces the earlier value, so it takes the total and not one frame's share.
    State().frameTime = TimeSpan::FromSeconds(realSeconds);
}

}  // namespace Engine
