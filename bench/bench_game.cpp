/*
 * Starts a game in a settled state for the benchmarks and reads how much memory the process holds.
 * BootVeteran writes the button data before Boot, then adds the allies and steps two seconds, so
 * they are in the scene when it returns.
 */
#include "bench_game.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/render/render_world.h"
#include "engine/ui/ui_system.h"
#include "session/units/ally_unit_manager.h"

namespace Bench {

using namespace Engine;
using namespace Tarnwick;

void Game::BootVeteran(int level) {
    WriteAsset("text/statics/IngameButtonData_1.json", R"([{"id": "int"},
        {"id": 1, "button_type": 10, "need_level": 99, "icon_path": "IngameButton/Icon_CombatBuff"},
        {"id": 2, "button_type": 20, "need_level": 99, "icon_path": "IngameButton/Icon_MonthlyCard"}])");
    Boot(level);
    for (const int ally : {101, 203, 303, 402, 502}) AllyUnitManager::AddUnit(ally);
    StepSeconds(2);
}

void Game::Draw() {
    benchmark::DoNotOptimize(Global<RenderWorld>().Screenshot());
}

void Game::WarmUp() {
    Draw();
    while (Global<UISystem>().PrepareAhead()) continue;
    Draw();
}

double Game::ResidentMegabytes() {
    double pages = 0;
    // The first number in statm is the total size and the second the resident pages, so the second
    // read overwrites the first.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Game::PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kilobytes after the six-character label: 204800 kB becomes 200.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double Game::HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out blocks mapped on their own, which hblkhd counts.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace Bench
