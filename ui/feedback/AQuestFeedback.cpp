/*
 * Finds a quest's catalogue entry for the quest popups and asks for its picture, which the
 * callback puts in the icon if the layout has one.
 */
#include "ui/feedback/AQuestFeedback.h"

#include <exception>
#include <string>

#include "base/Debug.h"
#include "engine/ui/Image.h"
#include "models/constants/Quest.h"
#include "models/types/Quest.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

AQuestFeedback::AQuestFeedback() : AbstractFeedback(&sound::Sound::NEW_MESSAGE) {}

vorlApp::models::constants::Quest AQuestFeedback::Lookup(const vorlApp::models::types::Quest& quest)
{
    try {
        vorlApp::models::constants::Quest known = quest.GetCon();
        _iconLoaded = known.GetIcon([this](const vorlApp::models::Picture& picture) {
            if (icon)
                icon->SetSprite(picture);
        });
        return known;
    } catch (const std::exception& e) {
        // A throw from GetCon or from GetIcon ends here, and the caller gets an entry with nothing
        // but the ID set.
        vorlApp::core::Debug::LogException(e, "quest " + std::to_string(quest.questID) + " is not in the catalogue");
    }
    vorlApp::models::constants::Quest unknown;
    unknown.questID = quest.questID;
    return unknown;
}

} // namespace scene::ui
