#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/application.h"

namespace Testing {

/// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file below the folder, with the folders that lead to it.
    void Write(const std::filesystem::path& file, std::string_view content) const;
    /// A headless, repeatable run that keeps its data in `data/` and looks for assets first in `assets/`.
    Engine::RuntimeOptions HeadlessOptions() const;

private:
    std::filesystem::path _path;
};

}  // namespace Testing
