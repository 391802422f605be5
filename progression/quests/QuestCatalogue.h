#pragma once

#include <cstdint>
#include <string>

#include "models/constants/Quest.h"

namespace vorlApp::progression {

// The catalogue entries of the player's quests. A quest the catalogue does not list is drawn as an
// ordinary quest without picture or reward (the row logs it).
class QuestCatalogue {
public:
    // The entry, or null when the catalogue lacks the id or is not loaded.
    static const models::constants::Quest* Find(std::int32_t questID);
    // The entry's isDaily; false for a quest the catalogue does not list.
    static bool IsDaily(std::int32_t questID);
    // The text "quest." + questID, known to the catalogue or not.
    static std::string Title(std::int32_t questID);
};

} // namespace vorlApp::progression
