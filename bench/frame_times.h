#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace Bench {

/// How long each of a run of frames took, in milliseconds.
///
/// Two clocks are kept. The wall clock is what a player feels, waits for the disk included; the processor's, summed
/// over all threads, stays meaningful on a busy machine.
class FrameTimes {
public:
    void Measure(const std::function<void()>& frame);
    /// Adds the counters `name` and `name_cpu`: the time that a `share` of the frames stayed within.
    void Report(benchmark::State& state, const std::string& name, double share) const;
    /// Adds the counters `mean` and `mean_cpu`.
    void ReportMean(benchmark::State& state) const;

private:
    std::vector<double> _wall;
    std::vector<double> _processor;
};

}  // namespace Bench
