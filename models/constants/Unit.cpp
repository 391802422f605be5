/*
 * Converts unit rules to and from JSON through one shared member list, and answers what depends on
 * the player: whether the unit is unlocked and how long recruiting takes. Those answers are worked
 * out afresh at each call from the model state.
 */
#include "models/constants/Unit.h"

#include "models/Constants.h"
#include "models/Localization.h"
#include "models/ModelReads.h"
#include "models/constants/Lookup.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

// typeIcon is not listed, so it is neither read nor written here.
constexpr auto MEMBERS = [](auto& unit, auto&& member) {
    member("type", unit.type);
    member("clazz", unit.clazz);
    member("mainLevel", unit.mainLevel);
    member("duration", unit.duration);
    member("health", unit.health);
    member("costs", unit.costs);
    member("power", unit.power);
};

constexpr const char* TIME_UNITS_ITEM = "timeUnits";
constexpr const char* TIME_UNITS_EFFECT = "time.units";

} // namespace

std::string Unit::GetTitle() const
{
    return Localization::Get("units_" + type + "_name");
}

bool Unit::IsUnlocked() const
{
    return reads::TownBuildingLevel("main") >= mainLevel;
}

double Unit::GetDuration() const
{
    // Without the item the base time is returned before the constants are looked at.
    if (!reads::OwnsPremiumItem(TIME_UNITS_ITEM))
        return duration;
    auto con = Loaded(Models::con(), "con");
    const PremiumItem& item = At(con->premiumItems, TIME_UNITS_ITEM, "con.premiumItems");
    const double effect = At(item.effects, TIME_UNITS_EFFECT, "con.premiumItems.timeUnits.effects");
    // The effect is a signed percentage: a duration of 600 with an effect of -25 gives 600 * 0.75
    // = 450 seconds.
    return duration * (1 + effect * 0.01);
}

void from_json(const engine::Json& json, Unit& unit)
{
    ReadMembers(json, unit, "unit", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Unit& unit)
{
    return ReadMembersFromTokens(reader, first, unit, "unit", MEMBERS);
}

void to_json(engine::Json& json, const Unit& unit)
{
    WriteMembers(json, unit, MEMBERS);
}

} // namespace vorlApp::models::constants

namespace vorlApp::models::constants {

// The skin parameter is left unnamed because the picture is chosen by type alone.
engine::Subscription Unit::GetSkinnedImage(const std::string&, std::function<void(const Picture&)> callback) const
{
    return PictureRegistry::PictureByName("unitsNamed", type, std::move(callback));
}

} // namespace vorlApp::models::constants
