#pragma once

#include <string>
#include <string_view>

namespace bench {

// The figures a benchmark program reports beside its own output, one line each, starting with
// "figure: " so that scripts/bench can gather every program's figures into one summary. A goal,
// where there is one, is a bound on the figure: at most (a time, a ratio of times) or at least (a
// rate, a ratio of rates).
class Figures {
public:
    enum class Goal { None, AtMost, AtLeast };

    static void Report(std::string_view label, double value, std::string_view unit, Goal goal = Goal::None, double bound = 0);
    // "a / b" of two measurements of the same run; nothing is reported when either is missing.
    static void Ratio(std::string_view label, double a, double b, Goal goal = Goal::None, double bound = 0);
};

} // namespace bench
