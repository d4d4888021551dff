#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "support/temporary_folder.h"

namespace Testing {

/// The real program, running headless in a process of its own. File permissions bind it even when the tests run as
/// root.
class Program {
public:
    /// Takes the data folder, seed, date and those asset folders that exist from `options`. Without `frames` it runs
    /// until it is killed. An empty `inputFile` stands for a file holding `input`.
    Program(const Engine::RuntimeOptions& options, const std::string& input, std::optional<int> frames,
            const std::filesystem::path& inputFile = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The exit status, or 128 plus the signal that ended it.
    int Wait();
    /// The same, or none if it has not ended by then, and is then killed.
    std::optional<int> WaitFor(std::chrono::milliseconds limit);
    /// Sends SIGKILL and waits.
    int Kill();
    std::string Log() const;

    /// A script of random taps and drags over that many frames, with a pause, and so a save, about every `pauseEvery`.
    static std::string RandomInput(Engine::RandomStream& chance, int frames, int pauseEvery);

private:
    TemporaryFolder _folder;
    pid_t _process = 0;
};

}  // namespace Testing
