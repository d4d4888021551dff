/*
 * Runs the program as a child process and tells how it ended. The constructor prepares the input
 * and the argument list and then forks: the child becomes the program through execv, while the
 * parent keeps its process id. Waiting for the child or killing it collects the status and sets
 * that id back to 0, which is how the destructor knows that nothing is left to kill. The child's
 * standard error goes to a file in the object's temporary folder, where Log reads it.
 */
#include "robustness/program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/files.h"

namespace Testing {

Program::Program(const Engine::RuntimeOptions& options, const std::string& input, std::optional<int> frames,
                 const std::filesystem::path& inputFile) {
    if (inputFile.empty()) _folder.Write("input", input);
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick"),
                                   "--headless",
                                   "--data-dir=" + options.dataDir.string(),
                                   "--now=" + options.now,
                                   fmt::format("--seed={}", options.seed.value()),
                                   "--input=" + (inputFile.empty() ? _folder.Path() / "input" : inputFile).string()};
    for (const std::filesystem::path& folder : options.assetDirs) {
        if (std::filesystem::is_directory(folder)) words.push_back("--assets=" + folder.string());
    }
    if (frames) words.push_back(fmt::format("--frames={}", *frames));
    // execv takes a null-terminated array of pointers to mutable characters. These point into
    // `words`, which must not change from here on.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::filesystem::path log = _folder.Path() / "log";

    _process = fork();
    if (_process < 0) throw std::runtime_error("Cannot start a process");
    if (_process > 0) return;
    // Has the kernel kill the child if its parent dies first, as in a crash where no destructor
    // runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // For root, execv would grant this capability anew; once out of the bounding set, it stays
    // lost to the program.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    dup2(creat(log.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
    execv(arguments[0], arguments.data());
    // Reached only if execv fails, and then Wait gives 127. _exit skips the exit handlers that the
    // child has copied from the tests.
    _exit(127);
}

Program::~Program() {
    if (_process > 0) Kill();
}

int Program::Wait() {
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::optional<int> Program::WaitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int status = 0; std::chrono::steady_clock::now() < deadline;) {
        // With WNOHANG the call returns 0 while the child still runs, so only its own id means
        // that it has ended.
        if (waitpid(_process, &status, WNOHANG) == _process) {
            _process = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return std::nullopt;
}

int Program::Kill() {
    kill(_process, SIGKILL);
    return Wait();
}

std::string Program::Log() const {
    return Engine::Files::Read(_folder.Path() / "log").value_or("");
}

std::string Program::RandomInput(Engine::RandomStream& chance, int frames, int pauseEvery) {
    const Engine::Vector2Int screen = Engine::RuntimeOptions().screenSize;
    const auto anyPixel = [&] {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and one seed must give one script.
        const int x = chance.Range(0, screen.x);
        return fmt::format("{} {}", x, chance.Range(0, screen.y));
    };
    std::string script;
    for (int frame = 1, nextPause = pauseEvery; frame < frames; frame += chance.Range(1, 10)) {
        std::string pixel = anyPixel();
        script += fmt::format("{} down {}\n", frame++, pixel);
        if (chance.Range(0, 3) == 0) {
            pixel = anyPixel();
            script += fmt::format("{} move {}\n", frame, pixel);
            frame += chance.Range(1, 90);
        }
        script += fmt::format("{} up {}\n", frame++, pixel);
        if (frame < nextPause) continue;
        script += fmt::format("{} pause\n{} resume\n", frame, frame + 1);
        // With `pauseEvery` 30 and a pause at frame 33, the resume is at 34 and the next pause is
        // due from frame 64 on.
        nextPause = ++frame + pauseEvery;
    }
    return script;
}

}  // namespace Testing
