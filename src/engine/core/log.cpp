#include "engine/core/log.h"

#include <fmt/format.h>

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
    std::atomic<ELogLevel> lowest = ELogLevel::Info;
    std::atomic<bool> hasPending = false;
    std::mutex mutex;
    bool toStandardError = true;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<LogLine> pending;

    // Main thread only.
    std::map<int, Log::Listener> listeners;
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

void Print(ELogLevel level, std::string_view text) {
    std::string lines = fmt::format("{}: ", Prefix(level));
    for (const char c : text) {
        lines += c;
        if (c == '\n') lines += fmt::format("{}: ", Prefix(level));
    }
    lines += '\n';
    std::fwrite(lines.data(), 1, lines.size(), stderr);
}

}  // namespace

void Log::Write(ELogLevel level, std::string_view text, Origin origin) {
    if (!Accepts(level)) return;
    LogState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        if (state.toStandardError) Print(level, text);
        state.pending.push_back({level, std::string(text),
                                 fmt::format("{} ({}:{})", origin.function_name(), origin.file_name(), origin.line())});
        state.hasPending = true;
        if (std::this_thread::get_id() != state.mainThread) return;
    }
    DeliverPending();
}

void Log::CurrentException(std::string_view context, Origin origin) {
    try {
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
        lines.swap(state.pending);
    }
    state.isDelivering = true;
    for (const LogLine& line : lines) {
        for (const auto& [id, listener] : std::map(state.listeners)) {
            try {
                if (state.listeners.contains(id)) listener(line);
            } catch (...) {
                Print(ELogLevel::Exception, "a log listener failed");
            }
        }
    }
    state.isDelivering = false;
}

}  // namespace Engine
