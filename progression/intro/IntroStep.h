#pragma once

#include <functional>

namespace vorlApp::progression::intro {

// One step of the first run's tour: what it does when it begins, when it is done and what it
// leaves behind.
struct IntroStep {
    const char* name;
    std::function<void()> enter;
    // Done once this holds, asked every frame with the seconds since the step began.
    std::function<bool(double elapsed)> done;
    std::function<void()> leave;
};

} // namespace vorlApp::progression::intro
