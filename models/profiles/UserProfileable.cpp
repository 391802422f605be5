/*
 * Reads a full player profile from a single flat JSON object, the base class's members first and
 * then the five added here.
 */
#include "models/profiles/UserProfileable.h"

namespace vorlApp::models::profiles {

void from_json(const engine::Json& json, UserProfileable& profile)
{
    // The cast picks the base class's overload; without it this function would call itself without
    // end.
    from_json(json, static_cast<UserProfile&>(profile));
    engine::ReadInto(json, "latestAchievements", profile._latestAchievements);
    engine::ReadInto(json, "friendStatus", profile._friendStatus);
    engine::ReadInto(json, "iteration", profile._iteration);
    engine::ReadInto(json, "townDecorations", profile._townDecorations);
    engine::ReadInto(json, "builtBuildings", profile._builtBuildings);
}

} // namespace vorlApp::models::profiles
