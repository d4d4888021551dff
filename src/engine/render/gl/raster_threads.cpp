#include "engine/render/gl/raster_threads.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace Engine::Gl {
namespace {

/// Read by the software rasteriser when its first context opens.
constexpr const char* VARIABLE = "LP_NUM_THREADS";

/// Measured at 540x960 on 8 and 15 cores (docs/performance.md): three threads kept the field's slowest frames as
/// quick as fifteen did, and more of them only cost processor time in every frame, which the loading screen's light
/// frames feel most; two left too little margin. A frame's work grows with its pixels, and so does the count.
constexpr long PIXELS_PER_THREAD = 540 * 960 / 3;

/// The cores this process may run on, which `taskset` or a container may keep below those of the machine.
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

int RasterThreads::For(long pixels, int cores) {
    if (cores <= 1) return 0;
    const long wanted = std::max<long>(1, (pixels + PIXELS_PER_THREAD - 1) / PIXELS_PER_THREAD);
    return static_cast<int>(std::min<long>(wanted, cores));
}

std::optional<int> RasterThreads::Limit(long pixels) {
    setenv(VARIABLE, std::to_string(For(pixels, UsableCores())).c_str(), 0);  // 0: a count the user set stands.
    const std::string_view inForce = std::getenv(VARIABLE);
    int count = 0;
    const auto [end, error] = std::from_chars(inForce.data(), inForce.data() + inForce.size(), count);
    if (error != std::errc() || end != inForce.data() + inForce.size()) return std::nullopt;
    return count;
}

}  // namespace Engine::Gl
