/*
 * Plays the popup's sound, if it has one, whenever the popup is enabled, and words the wrong-event
 * error.
 */
#include "ui/feedback/AbstractFeedback.h"

#include <stdexcept>
#include <string>

#include "ui/sound/Sound.h"

namespace scene::ui {

void AbstractFeedback::OnEnable()
{
    if (_sound)
        _sound->Play();
}

void AbstractFeedback::WrongEvent(const char* popup, const char* expected)
{
    throw std::invalid_argument(std::string(popup) + " shows a " + expected + " only");
}

} // namespace scene::ui
