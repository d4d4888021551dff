#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "bench_game.h"
#include "support/temporary_folder.h"

namespace {

/// The most that the process has had resident until now, or nothing once it has ended.
double PeakMegabytesOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Runs the real program to its end on a data folder, and reports the processor time and the memory that it used.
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
    // The kernel's own count of the child's peak would include this process's, whose memory the child shared until
    // it began the program; so its high-water mark is read while it runs.
    double peak = 0;
    while (status == 0 && wait4(child, &status, WNOHANG, &usage) == 0) {
        peak = std::max(peak, PeakMegabytesOf(child));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (status != 0) return state.SkipWithError("The game did not run");

    const auto milliseconds = [](timeval time) { return 1e3 * time.tv_sec + 1e-3 * time.tv_usec; };
    const double used = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    state.counters["child_cpu"] =
        benchmark::Counter(state.counters["child_cpu"] + used, benchmark::Counter::kAvgIterations);
    state.counters["child_peak_MB"] = std::max<double>(state.counters["child_peak_MB"], peak);
}

/// Taps anywhere and steers every way, as a player who presses whatever is there would.
std::string RandomPlay(int frames, Engine::Vector2Int size) {
    std::mt19937 random(17);
    const auto anywhere = [&](int side) { return std::uniform_int_distribution(side / 20, side - side / 20)(random); };
    std::string script;
    for (int frame = 30; frame + 60 < frames;) {
        if (random() % 3 == 0) {
            const int x = anywhere(size.x);
            const int y = anywhere(size.y);
            script += fmt::format("{} down {} {}\n{} up {} {}\n", frame, x, y, frame + 3, x, y);
            frame += 20;
            continue;
        }
        const float angle = std::uniform_real_distribution(0.0f, 6.2832f)(random);
        const Engine::Vector2Int from(size.x / 2, size.y * 3 / 4);
        const Engine::Vector2Int to =
            from + Engine::Vector2Int(Engine::Vector2(std::cos(angle), std::sin(angle)) * 120.0f);
        script += fmt::format("{} down {} {}\n", frame, from.x, from.y);
        for (int step = 1; step <= 50; step += 7) script += fmt::format("{} move {} {}\n", frame + step, to.x, to.y);
        script += fmt::format("{} up {} {}\n", frame + 60, to.x, to.y);
        frame += 70;
    }
    return script;
}

/// A level-13 player's first 1,800 drawn frames of random play, in the real program with a window of its own.
void RandomPlayAtLevel13(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int FRAMES = 1800;
    Bench::Game game;
    game.Boot(13);
    game.Shutdown();
    const Testing::TemporaryFolder folder;
    folder.Write("input.txt", RandomPlay(FRAMES, {540, 960}));
    const std::string input = (folder.Path() / "input.txt").string();
    for (auto _ : state) {
        RunProgram(state, {"--frames", std::to_string(FRAMES), "--seed", "13", "--input", input}, game.options.dataDir);
    }
}
BENCHMARK(RandomPlayAtLevel13)->Iterations(1)->Unit(benchmark::kSecond);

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
