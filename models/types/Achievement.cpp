/*
 * Looks an achievement reference up in the loaded rules catalogue and converts the reference from
 * and to JSON.
 */
#include "models/types/Achievement.h"

#include "models/Constants.h"
#include "models/Models.h"
#include "models/RecordMembers.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models::types {

constants::Achievement Achievement::GetAcvCon(int acvID)
{
    // Loaded deals with an absent catalogue before At looks for the id, so the two failures throw
    // different exceptions. The entry is returned by value.
    return constants::At(constants::Loaded(Models::con(), "con")->achievements, acvID, "con.achievements");
}

void from_json(const engine::Json& json, Achievement& achievement)
{
    ReadParsedRecord(json, achievement, "achievement");
}

void to_json(engine::Json& json, const Achievement& achievement)
{
    // Both keys are written even when they are 0, unlike the amounts of a Ware.
    json = engine::Json{{"acvID", achievement.acvID}, {"stage", achievement.stage}};
}

} // namespace vorlApp::models::types
