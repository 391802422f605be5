#pragma once

#include <string>

#include "models/All.h"

namespace vorlApp::social {

// The texts both happening pages draw from the current happening: the title and the description
// with its time line.
class HappeningTexts {
public:
    static std::string Title(const models::All::Happening& happening);
    // The description; with a time key, a line break and that text in bold with the time left
    // under `placeholder`, tinted green.
    static std::string Description(const models::All::Happening& happening, const char* timeKey, const char* placeholder, double secondsLeft);
    static double SecondsLeft(const models::All::Happening& happening);
};

} // namespace vorlApp::social
