/*
 * Fills the fields of a full group from parsed JSON by running engine::ReadMember over the list in
 * VisitGroupProfileable.
 */
#include "models/profiles/GroupProfileableFields.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::models::profiles {

void GroupProfileableFields::ReadGroupProfileable(const engine::Json& json)
{
    VisitGroupProfileable([&](const char* key, auto& field) { engine::ReadMember(json, key, field); });
}

} // namespace vorlApp::models::profiles
