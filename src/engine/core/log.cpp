/*
 * Prints log lines to standard error and hands them to listeners on the main thread. `Write`
 * filters a line and, on the main thread, applies the innermost repeat limit before it and the
 * innermost context after it; `Emit` prints and queues, and `DeliverPending` empties the queue
 * into the listeners. The mutex guards the queue and the main thread's identity, while listeners,
 * context and limit have no lock and belong to the main thread. A line from another thread stays
 * queued until the main thread next delivers.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {
namespace {

/// Not a `Global`: other threads write to the log, and so does the program before and after a runtime.
struct LogState {
    // Atomic because `Accepts` reads it on any thread without taking the mutex.
    std::atomic<ELogLevel> lowest = ELogLevel::Info;
    // Lets `DeliverPending` return without locking when nothing was queued.
    std::atomic<bool> hasPending = false;
    std::mutex mutex;
    bool toStandardError = true;
    // The thread that first calls `State` counts as the main one until `Reset` names its own
    // caller.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<LogLine> pending;

    // Main thread only.
    Log::Context* context = nullptr;
    // Set while a describer runs, so that a warning it writes asks for no description of its own
    // and cannot recurse.
    bool isDescribing = false;
    Log::RepeatLimit* repeatLimit = nullptr;
    std::map<int, Log::Listener> listeners;
    // `Reset` leaves this counter alone, so an id from before a reset never names a later
    // listener.
    int lastListenerId = 0;
    bool isDelivering = false;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string_view Prefix(ELogLevel level) {
    switch (level) {
        case ELogLevel::Info: return "info";
        case ELogLevel::Warning: return "warning";
        case ELogLevel::Exception: return "exception";
        default: return "error";
    }
}

/// Longer lines are cut, since a line that quotes a damaged file could otherwise be as long as the file.
constexpr std::size_t MAX_PRINTED_LINE = 440;

/// As much of `line` as fits in `room` bytes without splitting a UTF-8 character.
std::string_view Shortened(std::string_view line, std::size_t room) {
    // Past this test `line[room]` exists. The loop steps back while the first byte left out
    // continues a character: "aé" is 3 bytes, and cut at 2 it gives "a", not half of the é.
    if (line.size() <= room) return line;
    while (room > 0 && (static_cast<unsigned char>(line[room]) & 0xC0) == 0x80) --room;
    return line.substr(0, room);
}

// Every line of the text gets its own prefix, and an empty text still prints one. All of it goes
// out in a single `fwrite`.
void Print(ELogLevel level, std::string_view text) {
    std::string lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::string_view kept = Shortened(line, MAX_PRINTED_LINE);
        lines += fmt::format("{}: {}", Prefix(level), kept);
        if (kept.size() < line.size()) lines += fmt::format(" ... ({} more bytes)", line.size() - kept.size());
        lines += '\n';
        if (end == text.size()) break;
        start = end + 1;
    }
    std::fwrite(lines.data(), 1, lines.size(), stderr);
}

}  // namespace

void Log::Write(ELogLevel level, std::string_view text, Origin origin) {
    if (!Accepts(level)) return;
    LogState& state = State();
    std::string place = fmt::format("{} ({}:{})", origin.function_name(), origin.file_name(), origin.line());
    bool isMainThread = false;
    {
        // `Reset` can change `mainThread`, so even this read takes the lock.
        const std::lock_guard lock(state.mutex);
        isMainThread = std::this_thread::get_id() == state.mainThread;
    }
    // Other threads must leave here, since the limit and context below are unlocked.
    if (!isMainThread) return Emit(level, text, std::move(place));

    if (RepeatLimit* limit = state.repeatLimit) {
        auto found = std::ranges::find(limit->_places, place, &std::pair<std::string, RepeatLimit::Place>::first);
        if (found == limit->_places.end()) {
            limit->_places.push_back({place, {level, std::string(text)}});
            found = limit->_places.end() - 1;
        }
        RepeatLimit::Place& seen = found->second;
        // With a limit of 2, five calls from one place write two lines and count three as dropped.
        // Returning here leaves out their context lines too.
        if (seen.written >= limit->_perPlace) {
            ++seen.dropped;
            return;
        }
        ++seen.written;
    }
    // Keeps its own copy of `place`, which the next call moves away.
    const LogLine line{level, std::string(text), place};
    Emit(level, text, std::move(place));

    if (state.context && level >= ELogLevel::Warning && !state.isDescribing) {
        state.isDescribing = true;
        std::string description;
        try {
            description = state.context->_describe(line);
        } catch (...) {
            // A describer that throws costs only the context line; the line itself is already out.
            description.clear();
        }
        state.isDescribing = false;
        // Calls `Emit` rather than `Write`, so the description does not count towards the repeat
        // limit.
        if (!description.empty()) Emit(level, description, line.origin, true);
    }
}

void Log::Emit(ELogLevel level, std::string_view text, std::string origin, bool isContext) {
    LogState& state = State();
    {
        // Printing under the lock keeps lines of different threads apart and in the same order as
        // the queue.
        const std::lock_guard lock(state.mutex);
        if (state.toStandardError) Print(level, text);
        state.pending.push_back({level, std::string(text), std::move(origin), isContext});
        state.hasPending = true;
        // The lock must end before `DeliverPending`, which takes the same non-recursive mutex.
        if (std::this_thread::get_id() != state.mainThread) return;
    }
    DeliverPending();
}

// Living contexts form a stack linked through `_outer`, so they must be destroyed in reverse order
// of creation.
Log::Context::Context(Describe describe) : _describe(std::move(describe)), _outer(State().context) {
    State().context = this;
}

Log::Context::~Context() {
    State().context = _outer;
}

Log::RepeatLimit::RepeatLimit(int perPlace) : _perPlace(perPlace), _outer(State().repeatLimit) {
    State().repeatLimit = this;
}

Log::RepeatLimit::~RepeatLimit() {
    // Restored first, so that a listener that logs during the summaries below no longer meets this
    // dying limit.
    State().repeatLimit = _outer;
    constexpr std::size_t QUOTED = 120;
    for (const auto& [place, seen] : _places) {
        if (seen.dropped == 0) continue;
        const std::string_view first = std::string_view(seen.firstText).substr(0, seen.firstText.find('\n'));
        const std::string_view quoted = Shortened(first, QUOTED);
        Emit(seen.level,
             fmt::format("{} more lines like this were left out: {}{}", seen.dropped, quoted,
                         quoted.size() < first.size() ? " ..." : ""),
             place);
    }
}

void Log::CurrentException(std::string_view context, Origin origin) {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight the program
        // would terminate.
        throw;
    } catch (const std::exception& exception) {
        Exception(fmt::format("{}: {}", context, exception.what()), origin);
    } catch (...) {
        Exception(fmt::format("{}: unknown exception", context), origin);
    }
}

void Log::SetFilter(ELogLevel lowest) {
    State().lowest = lowest;
}

bool Log::Accepts(ELogLevel level) {
    return level >= State().lowest.load(std::memory_order_relaxed);
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    state.listeners[++state.lastListenerId] = std::move(listener);
    return state.lastListenerId;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

// Leaves `context` and `repeatLimit` as they are, because the objects that set them also restore
// them.
void Log::Reset(bool toStandardError) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.lowest = ELogLevel::Info;
    state.toStandardError = toStandardError;
    state.mainThread = std::this_thread::get_id();
    state.pending.clear();
    state.listeners.clear();
}

void Log::DeliverPending() {
    LogState& state = State();
    // What a listener writes waits for the next delivery, so that a listener that logs cannot recurse.
    if (state.isDelivering || !state.hasPending.exchange(false)) return;
    std::vector<LogLine> lines;
    {
        const std::lock_guard lock(state.mutex);
        // Taking the whole queue lets listeners run without the lock, which they need in order to
        // log themselves.
        lines.swap(state.pending);
    }
    state.isDelivering = true;
    for (const LogLine& line : lines) {
        // Walks a copy, since a listener may add or remove others. The `contains` test skips one
        // removed meanwhile, and one added hears from the next line on.
        for (const auto& [id, listener] : std::map(state.listeners)) {
            try {
                if (state.listeners.contains(id)) listener(line);
            } catch (...) {
                // Printed but not queued, or the failing listener would be given its own failure
                // to hear.
                Print(ELogLevel::Exception, "a log listener failed");
            }
        }
    }
    state.isDelivering = false;
}

}  // namespace Engine
