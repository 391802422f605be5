#include "app/PlayerSummary.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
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
        if (_logged || !user || !town)
            return;
        _logged = true;
        engine::Log::Info(Describe(*user, *town));
    });
}

std::string PlayerSummary::Describe(const models::User& user, const models::Town& town)
{
    return fmt::format("player {} (id {}), rank {}, {} coins; town {}: {} buildings, {} money", user.name(), user.userID(),
        user.rank(), user.coin, town.townID, town.buildings.size(), town.wares.money());
}

} // namespace vorlApp
