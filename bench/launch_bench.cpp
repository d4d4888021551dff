#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <filesystem>

#include "bench_game.h"
#include "support/temporary_folder.h"

namespace {

/// Runs the real program to its end on an empty data folder, and reports what it used.
void RunProgram(benchmark::State& state, std::vector<std::string> arguments) {
    const Testing::TemporaryFolder folder;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick");
    arguments.insert(arguments.begin(), {program, "--data-dir", folder.HeadlessOptions().dataDir});
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = posix_spawn(&child, program.c_str(), &quiet, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    rusage usage{};
    if (status == 0) wait4(child, &status, 0, &usage);
    if (status != 0) return state.SkipWithError("The game did not run");

    const auto milliseconds = [](timeval time) { return 1e3 * time.tv_sec + 1e-3 * time.tv_usec; };
    state.counters["child_cpu"] = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// From starting the program until it has drawn one frame in its window and ended again.
void LaunchToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) RunProgram(state, {"--frames", "1"});
}
BENCHMARK(LaunchToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

/// All the work between launch and the first step of the dinosaur, without drawing and without the loading screen's
/// own waits.
void BootToPlay(benchmark::State& state) {
    for (auto _ : state) Bench::Game().Boot();
}
BENCHMARK(BootToPlay)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
