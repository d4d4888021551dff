/*
 * Collects a wall time and a processor time for each measured frame and turns them into benchmark
 * counters. Measure has to run at least once before either report, since both the mean and the
 * percentile need a sample.
 */
#include "frame_times.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

namespace Bench {
namespace {

// Takes a copy, so that sorting leaves the recorded order alone.
double Percentile(std::vector<double> times, double share) {
    std::ranges::sort(times);
    // The index is rounded down: for 1200 frames and 0.99 it is 1187 of 0 to 1199. A share of 1
    // gives the slowest frame.
    return times.at(static_cast<std::size_t>(share * static_cast<double>(times.size() - 1)));
}

double Mean(const std::vector<double>& times) {
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

}  // namespace

void FrameTimes::Measure(const std::function<void()>& frame) {
    using Clock = std::chrono::steady_clock;
    const std::clock_t processorStart = std::clock();
    const Clock::time_point start = Clock::now();
    frame();
    // The clock is read before the vector can grow, so storing the sample is not part of the wall
    // time.
    _wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    _processor.push_back(1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC);
}

void FrameTimes::Report(benchmark::State& state, const std::string& name, double share) const {
    state.counters[name] = Percentile(_wall, share);
    state.counters[name + "_cpu"] = Percentile(_processor, share);
}

void FrameTimes::ReportMean(benchmark::State& state) const {
    state.counters["mean"] = Mean(_wall);
    state.counters["mean_cpu"] = Mean(_processor);
}

}  // namespace Bench
