#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Engine {
namespace {

/// `Files::Replace` writes to a draft first, which stays behind if the program is killed just then.
void DeleteDrafts(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(".draft-")) unlink(entry->path().c_str());
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Locking the folder itself leaves no file behind.
    if (!error && access(folder.c_str(), W_OK) == 0)
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
    // A file system without locks is no reason to keep anyone from playing.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }
    for (const char* part : {".", "saves", "services"}) DeleteDrafts(folder / part);
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

}  // namespace Engine
