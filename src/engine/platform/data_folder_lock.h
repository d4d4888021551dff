#pragma once

#include <filesystem>

namespace Engine {

/// Claims a data folder for this process, so that two copies of the game never write over each other's saves. The
/// system lets go of the claim however the process ends.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws std::runtime_error when it cannot be written to or is already claimed.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

}  // namespace Engine
