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

// NOTE: read from the snapshots' JSON until the player and town models declare their fields.
std::string PlayerSummary::Describe(const models::User& user, const models::Town& town)
{
    std::string text = "player";
    if (auto name = engine::ReadOptional<std::string>(user.raw, "name"))
        text += " " + *name;
    if (auto id = engine::ReadOptional<long long>(user.raw, "userID"))
        text += fmt::format(" (id {})", *id);
    if (auto rank = engine::ReadOptional<int>(user.raw, "rank"))
        text += fmt::format(", rank {}", *rank);
    if (auto coins = engine::ReadOptional<long long>(user.raw, "coin"))
        text += fmt::format(", {} coins", *coins);
    text += "; town";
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
