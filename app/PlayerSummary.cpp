#include "app/PlayerSummary.h"

#include <fmt/format.h>

#include "engine/codec/Json.h"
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
    std::string text = fmt::format("player {} (id {}), rank {}, {} coins; town", user.name(), user.userID(), user.rank(), user.coin);
    // NOTE: the town is read from its snapshot's JSON until the town model declares its fields.
    if (auto id = engine::ReadOptional<long long>(town.raw, "townID"))
        text += fmt::format(" {}", *id);
    auto buildings = town.raw.find("buildings");
    std::size_t count = buildings != town.raw.end() && buildings->is_object() ? buildings->size() : 0;
    text += fmt::format(": {} buildings", count);
    if (auto wares = town.raw.find("wares"); wares != town.raw.end())
        if (auto money = engine::ReadOptional<long long>(*wares, "money"))
            text += fmt::format(", {} money", *money);
    return text;
}

} // namespace vorlApp
