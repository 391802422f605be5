#include "TimeReporter.h"

#include <unistd.h>

namespace bench {

TimeReporter::TimeReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void TimeReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string& args = run.run_name.args;
        const std::string name = args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            _medians[name] = seconds;
        else if (run.run_type == Run::RT_Iteration)
            _times[name] = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
}

double TimeReporter::Seconds(const std::string& name) const
{
    for (const auto* table : {&_medians, &_times})
        if (auto found = table->find(name); found != table->end())
            return found->second;
    return 0;
}

} // namespace bench
