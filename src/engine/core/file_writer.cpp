/*
 * Hands whole-file writes to one background thread and carries the results back to the thread that
 * asks for them. `Add` queues a job; `Run` moves it into `_current`, writes it with the mutex
 * released, and queues its report for `DeliverReports`. The mutex guards the queue, the current
 * job, the outcomes and the stop flag. One condition variable serves both sides: it wakes the
 * thread for work, and callers that wait for a file or for an idle thread.
 */
#include "engine/core/file_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

/// Tells one file from another that took its place, and a file from itself after any change to it, since every
/// change sets the time of the last change to now.
std::optional<std::tuple<dev_t, ino_t, off_t, time_t, long>> StampOf(const std::filesystem::path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::tuple(status.st_dev, status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
}

}  // namespace

// Holds a full copy of the bytes, so memory keeps the last written content of each file for as
// long as the writer lives.
struct FileWriter::Written {
    std::string bytes;
    decltype(StampOf({})) stamp;
};

FileWriter::FileWriter(Write write) : _write(std::move(write)) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    // `Run` returns only once the queue is empty, so joining also waits for the jobs that are
    // left. Without a single `Add` there is no thread to join.
    if (_thread.joinable()) _thread.join();
}

void FileWriter::Add(const std::filesystem::path& path, std::string bytes, Report report) {
    {
        const std::scoped_lock lock(_mutex);
        // A replaced job keeps its place in the queue: with A and B waiting, a new A still goes
        // before B. The job under way is not looked at, so a file can be both in `_current` and in
        // the queue.
        if (Job* waiting = FindWaiting(path)) {
            waiting->bytes = std::move(bytes);
            waiting->report = std::move(report);
        } else {
            _waiting.push_back({path, std::move(bytes), std::move(report)});
        }
        // Started under the lock, so that two first callers cannot both start a thread.
        if (!_thread.joinable()) _thread = std::thread(&FileWriter::Run, this);
    }
    _changed.notify_all();
}

std::optional<std::string> FileWriter::Pending(const std::filesystem::path& path) const {
    const std::scoped_lock lock(_mutex);
    const Job* job = FindPending(path);
    return job ? std::optional(job->bytes) : std::nullopt;
}

bool FileWriter::IsPending(const std::filesystem::path& path) const {
    const std::scoped_lock lock(_mutex);
    return FindPending(path) != nullptr;
}

void FileWriter::Forget(const std::filesystem::path& path) {
    std::unique_lock lock(_mutex);
    // Erased before the wait, or the thread could take the job up while this caller waits for the
    // current one.
    std::erase_if(_waiting, [&](const Job& job) { return job.path == path; });
    _changed.wait(lock, [&] { return !_current || _current->path != path; });
}

void FileWriter::AwaitIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_current; });
}

bool FileWriter::DeliverReports() {
    std::deque<Outcome> outcomes;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out so that the reports run without the lock; one that calls `Add` would
        // otherwise block on the mutex its own thread holds.
        outcomes.swap(_outcomes);
    }
    for (const Outcome& outcome : outcomes) outcome.report(outcome.failure);
    return !outcomes.empty();
}

void FileWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
        // An empty queue gets past the wait only when stopping; with jobs left, a stopping thread
        // goes on writing.
        if (_waiting.empty()) return;
        _current = std::move(_waiting.front());
        _waiting.pop_front();

        // The job can be read without the lock because other threads only read it, and only this
        // one replaces it.
        lock.unlock();
        std::string error;
        const bool isWritten = WriteUnlessThere(_current->path, _current->bytes, error);
        lock.lock();

        if (_current->report)
            _outcomes.push_back({std::move(_current->report), isWritten ? std::nullopt : std::optional(error)});
        // Cleared under the same lock that queued the outcome, so whoever sees the thread idle
        // also finds the report.
        _current.reset();
        _changed.notify_all();
    }
}

bool FileWriter::WriteUnlessThere(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    const auto written = _written.find(path);
    // The file is looked up on disk only when the bytes match, so changed content costs no extra
    // `stat`.
    if (written != _written.end() && written->second.bytes == bytes && written->second.stamp == StampOf(path)) {
        return true;
    }
    if (!_write(path, bytes, &error)) {
        if (written != _written.end()) _written.erase(written);
        return false;
    }
    _written.insert_or_assign(path, Written{bytes, StampOf(path)});
    return true;
}

FileWriter::Job* FileWriter::FindWaiting(const std::filesystem::path& path) {
    const auto job = std::ranges::find(_waiting, path, &Job::path);
    return job == _waiting.end() ? nullptr : &*job;
}

const FileWriter::Job* FileWriter::FindPending(const std::filesystem::path& path) const {
    // The latest bytes are those still waiting, if there are any.
    if (const auto job = std::ranges::find(_waiting, path, &Job::path); job != _waiting.end()) return &*job;
    return _current && _current->path == path ? &*_current : nullptr;
}

}  // namespace Engine
