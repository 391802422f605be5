/*
 * Looks a quest reference up in the loaded rules catalogue and reads the reference from JSON.
 */
#include "models/types/Quest.h"

#include "models/Constants.h"
#include "models/Models.h"
#include "models/RecordMembers.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models::types {

constants::Quest Quest::GetCon() const
{
    // The catalogue is checked before the id is looked up, and the text arguments name the place
    // in errors. The result is a copy of the entry.
    return constants::At(constants::Loaded(Models::con(), "con")->quests, questID, "con.quests");
}

void from_json(const engine::Json& json, Quest& quest)
{
    ReadParsedRecord(json, quest, "quest");
}

} // namespace vorlApp::models::types
