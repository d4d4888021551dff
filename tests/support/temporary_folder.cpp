/*
 * Gives a test a folder of its own, which lasts as long as the object does, and runtime options
 * that keep the game's data and assets inside it.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `pattern` holds the real name only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << content;
}

Engine::RuntimeOptions TemporaryFolder::HeadlessOptions() const {
    return {.dataDir = _path / "data",
            .assetDirs = {_path / "assets"},
            .seed = 1,
            .isHeadless = true,
            .now = "2031-03-01T09:00:00",
            .logsToStandardError = std::getenv("TARNWICK_TEST_LOG") != nullptr};
}

}  // namespace Testing
