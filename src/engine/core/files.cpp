/*
 * Reads, replaces and deletes whole files, and leaves deferred saves to one `FileWriter` shared by
 * the process. `WriteNow` makes both kinds of write, on the writer's thread for `ReplaceLater` and
 * on the caller's for `Replace`. Calls that look at a file ask the writer first, so that queued
 * bytes count; calls that replace or delete it directly first make the writer forget it. Failures
 * travel as error codes, and `Report` turns them into text.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "engine/core/file_writer.h"

namespace Engine::Files {
namespace {

// Atomic because one thread may set it while the writer's thread reads it.
std::atomic<void (*)()> syncHook = nullptr;

// Owns an open file and closes it at the end of the scope. A negative value, as a failed open
// gives, is kept but never closed.
class Descriptor {
public:
    explicit Descriptor(int value) : _value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen()) {
            close(_value);
        }
    }

    bool IsOpen() const { return _value >= 0; }
    int Value() const { return _value; }

private:
    int _value;
};

// Must come right after the failed call, before another one overwrites `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// True means success, and then `error` is left as it was.
bool Report(const std::error_code& code, std::string* error) {
    if (code && error != nullptr) {
        *error = code.message();
    }
    return !code;
}

std::error_code ReadAll(const std::filesystem::path& path, std::size_t limit, std::string& bytes) {
    // Opened without blocking, so that a pipe in a file's place cannot hang the game.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    if (!file.IsOpen() || fstat(file.Value(), &status) != 0) {
        // The code is built before the descriptor's destructor runs, so `close` cannot change the
        // reason.
        return LastError();
    }
    if (!S_ISREG(status.st_mode)) {
        return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    }
    // A file may claim far more than the disk holds, and may grow while it is read.
    const auto tooLarge = std::make_error_code(std::errc::file_too_large);
    // Checked before the buffer is sized, so that a huge claimed size allocates nothing.
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        return tooLarge;
    }
    // The spare byte lets the read that finds the end be made without growing.
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    // With a limit of 10 and a size of 4, the buffer has 5 bytes: one read fills 4, the next finds
    // the end. If the file keeps growing, the buffer goes from 5 to 10 to 11, and the 11th byte
    // exceeds the limit.
    while (const ssize_t count = read(file.Value(), bytes.data() + filled, bytes.size() - filled)) {
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            return LastError();
        }
        // Tested before growing, so `filled` is at most `limit` below and the new size is always
        // larger than the old.
        if (filled > limit) {
            return tooLarge;
        }
        if (filled == bytes.size()) {
            bytes.resize(std::min(2 * filled, limit + 1));
        }
    }
    bytes.resize(filled);
    return {};
}

std::error_code WriteAndSync(const Descriptor& file, std::string_view bytes) {
    // `write` may take only part of the bytes, so the rest is offered again; an interrupted call
    // is repeated.
    while (!bytes.empty()) {
        if (const ssize_t count = write(file.Value(), bytes.data(), bytes.size()); count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    // Synced before the caller renames, so that the file's name never leads to content that has
    // not reached the disk.
    if (fdatasync(file.Value()) != 0) {
        return LastError();
    }
    // Loaded once, so that the hook cannot become null between the test and the call.
    if (const auto hook = syncHook.load()) {
        hook();
    }
    return {};
}

bool WriteNow(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // A unique name keeps two writers apart, and a short one fits however long the file's own name is.
    std::string draftPath = path.parent_path() / ".draft-XXXXXX";
    // Fills in the X's in place, so from here on `draftPath` is the real name that the rename and
    // the unlink need.
    const Descriptor draft(mkostemp(draftPath.data(), O_CLOEXEC));
    if (!draft.IsOpen()) {
        return Report(LastError(), error);
    }
    std::error_code code = WriteAndSync(draft, bytes);
    if (!code) {
        // The draft lies in the same folder as the file, so the rename swaps it in as one step.
        std::filesystem::rename(draftPath, path, code);
    }
    if (code) {
        unlink(draftPath.c_str());
    }
    return Report(code, error);
}

/// Not a `Global`: any thread may save, and what one runtime leaves to write must still reach the disk after it.
FileWriter& Writer() {
    // Made on first use. Its destructor at process exit makes the writes that are left.
    static FileWriter writer(&WriteNow);
    return writer;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path, std::string* error, std::size_t limit) {
    // The queue must be asked before the disk: a write that finishes in between is then found on
    // disk, whereas the other order could give the old bytes.
    if (std::optional<std::string> pending = Writer().Pending(path)) {
        if (pending->size() > limit) {
            Report(std::make_error_code(std::errc::file_too_large), error);
            return std::nullopt;
        }
        return pending;
    }
    std::string bytes;
    if (!Report(ReadAll(path, limit, bytes), error)) {
        return std::nullopt;
    }
    return bytes;
}

bool Replace(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // Without this, older bytes still queued or under way could land on top of these.
    Writer().Forget(path);
    return WriteNow(path, bytes, error);
}

void ReplaceLater(const std::filesystem::path& path, std::string bytes, WriteReport report) {
    Writer().Add(path, std::move(bytes), std::move(report));
}

bool IsPending(const std::filesystem::path& path) {
    return Writer().IsPending(path);
}

void Flush() {
    // A report may queue another write, so this repeats until a round finds no reports after the
    // thread went idle.
    do {
        Writer().AwaitIdle();
    } while (Writer().DeliverReports());
}

void DeliverReports() {
    Writer().DeliverReports();
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    // The writer is asked first for the same reason as in `Read`. An error while looking counts as
    // not there.
    return Writer().IsPending(path) || std::filesystem::exists(path, ignored);
}

bool Delete(const std::filesystem::path& path, std::string* error) {
    Writer().Forget(path);
    std::error_code code;
    // Removing a file that is not there sets no error code, so it counts as success.
    std::filesystem::remove(path, code);
    return Report(code, error);
}

bool CreateFolder(const std::filesystem::path& path, std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    return Report(code, error);
}

void (*SetSyncHook(void (*hook)()))() {
    return syncHook.exchange(hook);
}

}  // namespace Engine::Files
