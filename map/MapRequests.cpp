/*
 * Turns a request's name and fields into one log line, leaving out "action"; without other fields
 * just the quoted name is logged.
 */
#include "map/MapRequests.h"

#include <string>

#include "engine/platform/Log.h"

namespace vorlApp::map {

void MapRequests::Announce(const core::actions::AbstractUpdate<>& request)
{
    std::string fields;
    for (const auto& [name, value] : request.GetFields())
        if (name != "action")
            fields += " " + name + "=" + value;
    engine::Log::Info("map: sends \"" + request.Name() + "\"" + fields);
}

} // namespace vorlApp::map
