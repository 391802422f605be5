#include "models/profiles/GroupProfileableFields.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::models::profiles {

void GroupProfileableFields::ReadGroupProfileable(const engine::Json& json)
{
    engine::ReadMember(json, "rankPoints", _rankPoints);
    engine::ReadMember(json, "members", members);
    engine::ReadMember(json, "profileText", _profileText);
    engine::ReadMember(json, "motd", _motd);
    engine::ReadMember(json, "applying", _applying);
    engine::ReadMember(json, "searching", _searching);
    engine::ReadMember(json, "achievements", _achievements);
    engine::ReadMember(json, "groupWarsTotal", _groupWarsTotal);
    engine::ReadMember(json, "groupWarsWon", _groupWarsWon);
}

} // namespace vorlApp::models::profiles
