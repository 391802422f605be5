/*
 * Writes a short report of the player, the buildings, the running jobs and the transports to the
 * log, once per object. The constructor subscribes to changes of the user and town models; its
 * callback waits until both exist, sets the logged flag and passes the models to the static
 * functions, which only build text. At the end of the run main reads that flag to learn whether
 * the models ever arrived.
 */
#include "app/PlayerSummary.h"

#include <fmt/format.h>

#include "core/App.h"
#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"

namespace vorlApp {

PlayerSummary::PlayerSummary()
{
    using Types = models::Models::Types;
    _listener = models::Models::AddListener(Types::user | Types::town, [this] {
        auto user = models::Models::user();
        auto town = models::Models::town();
        // The callback serves both models, so the first to arrive ends here, as does every change
        // after the report.
        if (_logged || !user || !town)
            return;
        _logged = true;
        engine::Log::Info(Describe(*user, *town));
        engine::Log::Info(DescribeBuildings(*town));
        engine::Log::Info(DescribeJobs(*town, App::ServerNow()));
        // The map is not waited for: if it is missing at this moment, the transports line is left
        // out for the whole run.
        if (auto map = models::Models::map())
            engine::Log::Info(DescribeTransports(*map, App::ServerNow()));
    });
}

std::string PlayerSummary::Describe(const models::User& user, const models::Town& town)
{
    return fmt::format("player {} (id {}), rank {}, {} coins; town {}: {} buildings, {} money", user.name(), user.userID(),
        user.rank(), user.coin, town.townID, town.buildings.size(), town.wares.money());
}

std::string PlayerSummary::DescribeBuildings(const models::Town& town)
{
    std::string text = "buildings:";
    for (const auto& [type, building] : town.buildings) {
        // Level 0 entries are skipped here but counted by size() in Describe, so that count can
        // exceed this list.
        if (building.level > 0)
            text += fmt::format(" {} {},", type, building.level);
    }
    // A trailing comma means at least one entry was added: "buildings: main 3," loses it, while a
    // bare "buildings:" becomes "buildings: none".
    if (text.back() == ',')
        text.pop_back();
    else
        text += " none";
    return text;
}

std::string PlayerSummary::DescribeJobs(const models::Town& town, engine::DateTime serverNow)
{
    std::string text = "running jobs:";
    for (const auto& [id, job] : town.next) {
        text += fmt::format(" {} {} x{} ({} left),", job.clazz, job.type, job.num,
            core::Utilities::FormatTime(engine::ToSeconds(job.dtEnd - serverNow)));
    }
    if (text.back() == ',')
        text.pop_back();
    else
        text += " none";
    return text;
}

std::string PlayerSummary::DescribeTransports(const models::Map& map, engine::DateTime serverNow)
{
    std::string text = "transports:";
    for (const auto& [ware, transport] : map.transports) {
        std::string left;
        if (transport.dtEnd)
            left = fmt::format(", {} left", core::Utilities::FormatTime(engine::ToSeconds(*transport.dtEnd - serverNow)));
        text += fmt::format(" {} {} {}{}{},", ware, transport.status, transport.amount, transport.IsBlocked() ? ", blocked" : "", left);
    }
    if (text.back() == ',')
        text.pop_back();
    else
        text += " none";
    return text;
}

} // namespace vorlApp
