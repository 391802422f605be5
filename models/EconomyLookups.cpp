/*
 * Answers single questions on rules, premium items, waiting costs and texts from the models the
 * hub holds at the time of the call. Rule lookups take the catalogue from Catalogue(), step down
 * its raw JSON with Member() and convert the value found with engine::ReadMember. A missing
 * catalogue throws, whereas a missing player model gives false and a missing text table falls back
 * to the current localization.
 */
#include "models/EconomyLookups.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/Errors.h"
#include "engine/codec/JsonReader.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/User.h"

namespace vorlApp::models {
namespace {

// Callers that hold references into `raw` keep the returned pointer in a local, so the JSON stays
// alive even if the hub takes a new catalogue meanwhile.
std::shared_ptr<const Constants> Catalogue()
{
    auto con = Models::con();
    if (!con)
        throw InvalidOperationException("con model not available");
    return con;
}

// A missing key gives a shared null value instead of a null pointer, so calls can be nested. That
// value is static because the reference outlives the call.
const engine::Json& Member(const engine::Json& object, std::string_view key)
{
    static const engine::Json NONE;
    const engine::Json* member = engine::json_detail::Member(object, key);
    return member ? *member : NONE;
}

// The result starts at 0, which is what a key that is not there leaves.
std::int32_t GameNumber(std::string_view key)
{
    auto con = Catalogue();
    std::int32_t value = 0;
    engine::ReadMember(Member(con->raw, "game"), key, value);
    return value;
}

[[noreturn]] void ThrowMissingKey(std::string_view key)
{
    throw KeyNotFoundException(fmt::format("the given key '{}' was not present in the dictionary", key));
}

// The fixed order of the battle units in the catalogue's unit lists.
constexpr std::string_view BATTLE_ORDER[] = {"trooper", "engineer", "support", "assault", "recon", "specops"};

} // namespace

std::int32_t EconomyLookups::BuildingMaxLevel(std::string_view buildingType)
{
    auto con = Catalogue();
    const engine::Json& building = Member(Member(con->raw, "buildings"), buildingType);
    // Only an unknown type throws; a known building without a "maxLevel" gives 0.
    if (!building.is_object())
        ThrowMissingKey(buildingType);
    std::int32_t maxLevel = 0;
    engine::ReadMember(building, "maxLevel", maxLevel);
    return maxLevel;
}

std::int32_t EconomyLookups::NextJobCoins()
{
    return GameNumber("nextJobCoins");
}

std::int32_t EconomyLookups::GroupWarMaxDuration()
{
    return GameNumber("groupWarMaxDuration");
}

std::vector<std::int32_t> EconomyLookups::OutpostIDs()
{
    engine::OrderedMap<std::int32_t, engine::Json> outposts;
    // The temporary catalogue pointer lives until the end of this statement, long enough because
    // the entries are read into a local map.
    engine::ReadMember(Catalogue()->raw, "outposts", outposts);
    std::vector<std::int32_t> ids;
    for (const auto& entry : outposts)
        ids.push_back(entry.first);
    // The ascending order comes from this sort, whatever order the map keeps.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::int32_t EconomyLookups::FirstBattleUnitMoneyCost()
{
    auto con = Catalogue();
    const engine::Json& units = Member(con->raw, "units");
    for (std::string_view type : BATTLE_ORDER) {
        const engine::Json& unit = Member(units, type);
        // The first type present decides: without "trooper" the cost is that of "engineer". If the
        // unit found has no money cost, the result is 0 and no later type is tried.
        if (unit.is_object()) {
            std::int32_t money = 0;
            engine::ReadMember(Member(unit, "costs"), "money", money);
            return money;
        }
    }
    // Reached when none of the types is present; the message then names "trooper", the first of
    // the order.
    ThrowMissingKey(BATTLE_ORDER[0]);
}

bool EconomyLookups::UserHasPremiumItem(std::string_view type)
{
    auto user = Models::user();
    // Only the presence of the key counts; its value is not looked at.
    return user && Member(user->raw, "premiumItems").contains(type);
}

std::int32_t EconomyLookups::CoinsForTime(double seconds)
{
    // 12 coins per hour of waiting, one per started 300 seconds.
    constexpr double COINS_PER_SECOND = 12.0 / 3600.0;
    // Written as a negation so that NaN also gives 0, along with zero and negative times.
    if (!(seconds > 0))
        return 0;
    // Rounds up: 10 seconds cost 1 coin, and 450 seconds make 1.5, so 2 coins.
    double coins = std::ceil(seconds * COINS_PER_SECOND);
    // The limit is tested before the cast, since converting a double beyond the int32 range is
    // undefined.
    return coins >= double(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max()
                                                                       : std::int32_t(coins);
}

std::string EconomyLookups::Text(std::string_view key)
{
    auto table = Models::i18n();
    return (table ? table : Localization::Current())->Get(key);
}

std::string EconomyLookups::Text(std::string_view key, std::initializer_list<Localization::Arg> args)
{
    auto table = Models::i18n();
    return (table ? table : Localization::Current())->Get(key, args);
}

} // namespace vorlApp::models
