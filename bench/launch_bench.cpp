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

/// Runs the real program to its end on a data folder, and reports the processor time that it used.
void RunProgram(benchmark::State& state, std::vector<std::string> arguments, const std::filesystem::path& dataDir) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarnwick");
    arguments.insert(arguments.begin(), {program, "--data-dir", dataDir});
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
    const double used = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    state.counters["child_cpu"] =
        benchmark::Counter(state.counters["child_cpu"] + used, benchmark::Counter::kAvgIterations);
}

/// From starting the program until it has drawn one frame in its window and ended again.
void LaunchToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Testing::TemporaryFolder folder;
    for (auto _ : state) RunProgram(state, {"--frames", "1"}, folder.HeadlessOptions().dataDir);
}
BENCHMARK(LaunchToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A level-10 player's launch in a window, through the loading screen to the dinosaur and on for as many frames as
/// the argument says.
void ReturningPlayerFrames(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Bench::Game game;
    game.Boot(10);
    game.Shutdown();
    const std::string frames = std::to_string(state.range(0));
    for (auto _ : state) RunProgram(state, {"--frames", frames}, game.options.dataDir);
}
BENCHMARK(ReturningPlayerFrames)->Arg(200)->Arg(600)->Iterations(3)->Unit(benchmark::kMillisecond);

/// All the work between launch and the first step of the dinosaur, without drawing and without the loading screen's
/// own waits.
void BootToPlay(benchmark::State& state) {
    for (auto _ : state) Bench::Game().Boot();
}
BENCHMARK(BootToPlay)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
