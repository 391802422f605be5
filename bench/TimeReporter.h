#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Prints as the console reporter does and keeps each benchmark's processor time per iteration, in
// seconds, for the figures: the median when the run has repetitions, else the one measurement.
// Processor time, because these programs work on one thread and the machine they share may
// take the processor away in the middle of a measurement. Benchmarks are named by function and
// arguments ("DecodeAndApply/scaled:1").
class TimeReporter : public benchmark::ConsoleReporter {
public:
    TimeReporter();

    // Initialises the library with interleaved repetitions (5, medians only) unless the command
    // line sets repetitions itself, so that a burst of load elsewhere spreads over all benchmarks.
    static void Initialize(int* argc, char** argv);

    void ReportRuns(const std::vector<Run>& runs) override;
    // 0 when the benchmark did not run.
    double Seconds(const std::string& name) const;

private:
    std::map<std::string, double> _medians;
    std::map<std::string, double> _times;
};

} // namespace bench
