#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

/// A thread of its own that writes whole files one after another, so that whoever saves never waits for the disk.
///
/// Of each file it keeps only the latest bytes that it has not yet begun to write, and it leaves a file alone that
/// holds them already: one that its own last write left, unchanged since. Any thread may hand it files; the reports
/// wait for whoever calls `DeliverReports`, which is how they reach the main thread.
class FileWriter {
public:
    /// Makes one write, true when it is made; otherwise it gives the reason.
    using Write = std::function<bool(const std::filesystem::path& path, std::string_view bytes, std::string* error)>;
    /// No failure when the file holds the bytes, or the reason why not.
    using Report = std::function<void(const std::optional<std::string>& failure)>;

    explicit FileWriter(Write write);
    /// Makes every write that is left, and drops the reports.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Takes the place, and the report, of a write of the same file that has not yet begun.
    void Add(const std::filesystem::path& path, std::string bytes, Report report);
    /// The bytes that the file is about to hold, or none if it has no write still to make or under way.
    std::optional<std::string> Pending(const std::filesystem::path& path) const;
    bool IsPending(const std::filesystem::path& path) const;
    /// Drops the file's write that has not yet begun, and waits for the one under way; for a caller that writes or
    /// deletes the file itself.
    void Forget(const std::filesystem::path& path);
    /// Waits until every write handed over so far, and any that come meanwhile, has been made.
    void AwaitIdle();
    /// Runs the reports of the writes made so far, in the order of the writes; false if there were none.
    bool DeliverReports();

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        Report report;
    };

    struct Outcome {
        Report report;
        std::optional<std::string> failure;
    };

    struct Written;

    void Run();
    /// Needs no lock, since only the thread uses `_written`.
    bool WriteUnlessThere(const std::filesystem::path& path, const std::string& bytes, std::string& error);
    /// The job of the file that has yet to begin. Needs the lock.
    Job* FindWaiting(const std::filesystem::path& path);
    /// The job of the file that is waiting or under way. Needs the lock.
    const Job* FindPending(const std::filesystem::path& path) const;

    Write _write;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    std::optional<Job> _current;  ///< Being written, by the thread and outside the lock: read it, never change it.
    std::deque<Outcome> _outcomes;
    bool _isStopping = false;
    std::map<std::filesystem::path, Written> _written;  ///< What the thread's own last write left in each file.
    std::thread _thread;                                ///< Started by the first write.
};

}  // namespace Engine
