#pragma once

#include "engine/codec/Json.h"
#include "models/constants/Quest.h"

namespace vorlApp::models::types {

// A reference to a quest of the catalogue.
class Quest {
public:
    // Key into the catalogue's quests.
    int questID = 0;

    // The catalogue's entry of questID. Throws InvalidOperationException without a catalogue and
    // KeyNotFoundException when it has no such entry.
    constants::Quest GetCon() const;
};

// The members, named once for the parsed and the text reading.
template<class Read>
void VisitMembers(Quest& quest, Read& read)
{
    read.Value("questID", quest.questID);
}

void from_json(const engine::Json& json, Quest& quest);

} // namespace vorlApp::models::types
