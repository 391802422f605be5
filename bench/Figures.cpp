/*
 * Prints each measurement as one flushed line, judged against its goal if it has one; ratios take
 * the same path.
 */
#include "Figures.h"

#include <cstdio>

#include <fmt/format.h>

namespace bench {

void Figures::Report(std::string_view label, double value, std::string_view unit, Goal goal, double bound)
{
    std::string line = fmt::format("figure: {}: {:.4g}{}{}", label, value, unit.empty() ? "" : " ", unit);
    if (goal != Goal::None) {
        // The unrounded value is compared: 10.001 against AtMost 10 prints as 10 yet is MISSED.
        const bool met = goal == Goal::AtMost ? value <= bound : value >= bound;
        line += fmt::format(" (goal {} {:.4g}: {})", goal == Goal::AtMost ? "<=" : ">=", bound, met ? "met" : "MISSED");
    }
    std::puts(line.c_str());
    std::fflush(stdout);
}

void Figures::Ratio(std::string_view label, double a, double b, Goal goal, double bound)
{
    // Also keeps a zero b out of the division.
    if (a > 0 && b > 0)
        Report(label, a / b, "x", goal, bound);
}

} // namespace bench
