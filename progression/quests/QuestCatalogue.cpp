/*
 * Looks quests up by id in the loaded constants and forms their title keys, so quest 12 reads
 * "quest.12".
 */
#include "progression/quests/QuestCatalogue.h"

#include <string>

#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"

namespace vorlApp::progression {

const models::constants::Quest* QuestCatalogue::Find(std::int32_t questID)
{
    auto con = models::Models::con();
    // The entry belongs to the constants; a caller that keeps it should copy it, as QuestEntry
    // does.
    return con ? con->quests.Find(questID) : nullptr;
}

bool QuestCatalogue::IsDaily(std::int32_t questID)
{
    const models::constants::Quest* quest = Find(questID);
    return quest && quest->isDaily;
}

std::string QuestCatalogue::Title(std::int32_t questID)
{
    return models::Localization::Get("quest." + std::to_string(questID));
}

} // namespace vorlApp::progression
