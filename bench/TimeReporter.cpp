/*
 * Sits between the benchmark library and the programs that want its figures as numbers. Initialize
 * prepares the command line before the run, ReportRuns files each result under its name while
 * still printing it, and Seconds reads the tables afterwards.
 */
#include "TimeReporter.h"

#include <cstring>
#include <vector>

#include <unistd.h>

namespace bench {

// Colour codes go out only when standard output is a terminal, so redirected output stays plain
// text.
TimeReporter::TimeReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void TimeReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string& args = run.run_name.args;
        const std::string name = args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
        // The adjusted time is per iteration in the run's own unit; 2.5 ms divided by the
        // multiplier 1000 is stored as 0.0025.
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            _medians[name] = seconds;
        else if (run.run_type == Run::RT_Iteration)
            _times[name] = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
}

void TimeReporter::Initialize(int* argc, char** argv)
{
    // Static, like the flag texts below, so the pointers given to the library outlive this call.
    static std::vector<char*> args;
    args.assign(argv, argv + *argc);
    bool repetitions = false;
    for (char* arg : args)
        repetitions = repetitions || std::strncmp(arg, "--benchmark_repetitions", 23) == 0;
    static char repeat[] = "--benchmark_repetitions=5";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    // The flags go in right after the program name, ahead of the caller's own, so a later flag
    // from the command line overrides them.
    if (!repetitions)
        args.insert(args.begin() + 1, {repeat, interleave, aggregates});
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    *argc = count;
    // The library removes the flags it recognises, the added ones included, so what is left fits
    // into the caller's array.
    for (int i = 0; i < count; ++i)
        argv[i] = args[std::size_t(i)];
}

double TimeReporter::Seconds(const std::string& name) const
{
    // The medians are searched first, so a median wins over a single measurement of the same name.
    for (const auto* table : {&_medians, &_times})
        if (auto found = table->find(name); found != table->end())
            return found->second;
    return 0;
}

} // namespace bench
