/*
 * Composes the localized title and description of a happening from keys that contain its type, and
 * works out the seconds left until its dtEnd.
 */
#include "social/happening/HappeningTexts.h"

#include <chrono>

#include "core/App.h"
#include "core/Utilities.h"
#include "models/Localization.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using models::Localization;
using scene::ui::StringExtensions;

std::string HappeningTexts::Title(const models::All::Happening& happening)
{
    // For a type "x" the middle part is read from "happening.x.title", between a prefix and a
    // suffix shared by the types.
    return Localization::Get("happening.titlePrefix") + Localization::Get("happening." + happening.type + ".title") +
           Localization::Get("happening.titleSuffix");
}

std::string HappeningTexts::Description(const models::All::Happening& happening, const char* timeKey, const char* placeholder, double secondsLeft)
{
    std::string text = Localization::Get("happening." + happening.type + ".description");
    if (!timeKey)
        return text;
    // The game's dark green: the bright one does not stand out from the page's paper.
    const std::string time = StringExtensions::Color(core::Utilities::FormatTime(secondsLeft), "#00752A");
    return text + "\n" + StringExtensions::Bold(Localization::Get(timeKey, {placeholder, time}));
}

double HappeningTexts::SecondsLeft(const models::All::Happening& happening)
{
    // Measured against the server's time rather than the device's clock; negative once dtEnd has
    // passed.
    return std::chrono::duration<double>(happening.dtEnd - App::ServerNow()).count();
}

} // namespace vorlApp::social
