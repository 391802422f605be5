/*
 * Builds the town requests: each constructor names its action to the base class and then adds the
 * fields sent with it. Where an argument is checked, the check comes before its field, and a
 * failed one throws out of the constructor, so no request object comes to exist. SetTraining
 * differs in packing a whole table into one JSON field.
 */
#include "core/actions/TownRequests.h"

#include "base/Errors.h"
#include "core/actions/CatalogueArguments.h"

namespace vorlApp::core::actions {
namespace {

// Tested before any field is added, so a refused count leaves nothing half built.
void RequireCount(std::int32_t num)
{
    if (num < 0)
        throw ArgumentException("num = " + std::to_string(num));
}

} // namespace

UpgradeBuilding::UpgradeBuilding(const std::string& type) : AbstractUpdate<DefaultResult>("upgradeBuilding")
{
    // Only the check matters here: the field carries the caller's own string, while
    // BuyAndStartBuilding sends what the check returns.
    RequireBuilding(type);
    AddField("type", type);
}

BuyAndStartBuilding::BuyAndStartBuilding(const std::string& type) : AbstractUpdate<DefaultResult>("buyAndStartBuilding")
{
    // The check runs while the argument is evaluated, so a throw comes before the field is added.
    AddField("type", RequireBuilding(type));
}

FinishNext::FinishNext(std::int32_t nextID) : AbstractUpdate<DefaultResult>("finishNext")
{
    AddField("nextID", nextID);
}

TransferWares::TransferWares(const std::string& buildingType) : AbstractUpdate<DefaultResult>("transferWares")
{
    // Sent as given, without the catalogue check of the two requests above.
    AddField("type", buildingType);
}

RecruitUnits::RecruitUnits(const models::UnitClass& clazz, std::int32_t num)
    : AbstractUpdate<DefaultResult>("recruitUnits")
{
    RequireCount(num);
    AddField("class", clazz.ToString());
    AddField("num", num);
}

BuyAndStartUnits::BuyAndStartUnits(const models::UnitClass& clazz, std::int32_t num)
    : AbstractUpdate<DefaultResult>("buyAndStartUnits")
{
    RequireCount(num);
    AddField("class", clazz.ToString());
    AddField("num", num);
}

SetTraining::SetTraining(const engine::OrderedMap<std::string, models::Town::UnitTraining>& training)
    : AbstractUpdate<DefaultResult>("setTraining")
{
    // Starts as an object so that an empty map still gives "{}".
    engine::Json params = engine::Json::object();
    // A unit type "a" with power 2, health 1 and medEvac 0 becomes "a": {"power": 2, "health": 1,
    // "medEvac": 0}.
    for (const auto& [unitType, unitTraining] : training)
        params[unitType] = {
            {"power", unitTraining.power}, {"health", unitTraining.health}, {"medEvac", unitTraining.medEvac}};
    AddField("params", engine::Dump(params));
}

BuyTrainingReset::BuyTrainingReset(const std::string& resetType) : AbstractUpdate<DefaultResult>("buyTrainingReset")
{
    // The reset type goes out as given, here and in the next two requests.
    AddField("type", resetType);
}

BuyAndStartTrainingReset::BuyAndStartTrainingReset(const std::string& resetType)
    : AbstractUpdate<DefaultResult>("buyAndStartTrainingReset")
{
    AddField("type", resetType);
}

ResetTraining::ResetTraining(const std::string& resetType) : AbstractUpdate<DefaultResult>("resetTraining")
{
    AddField("type", resetType);
}

BuyTownDecoration::BuyTownDecoration(std::int32_t id) : AbstractUpdate<DefaultResult>("buyTownDecoration")
{
    // The id itself is sent once the catalogue knows it; the four town decoration requests share
    // this order.
    RequireTownDecoration(id);
    AddField("id", id);
}

BuyAndStartTownDecoration::BuyAndStartTownDecoration(std::int32_t id)
    : AbstractUpdate<DefaultResult>("buyAndStartTownDecoration")
{
    RequireTownDecoration(id);
    AddField("id", id);
}

ActivateTownDecoration::ActivateTownDecoration(std::int32_t id)
    : AbstractUpdate<DefaultResult>("activateTownDecoration")
{
    RequireTownDecoration(id);
    AddField("id", id);
}

DeactivateTownDecoration::DeactivateTownDecoration(std::int32_t id)
    : AbstractUpdate<DefaultResult>("deactivateTownDecoration")
{
    RequireTownDecoration(id);
    AddField("id", id);
}

TransferDecorationWares::TransferDecorationWares(std::int32_t decorationPosition)
    : AbstractUpdate<DefaultResult>("transferDecorationWares")
{
    // A place in the town, not a decoration id, so the catalogue check does not apply.
    AddField("decorationPosition", decorationPosition);
}

// Unlike the requests above, the answer is read as a GetUserResult.
BuyDecorationWare::BuyDecorationWare(std::int32_t userID, std::int32_t decorationID, const std::string& wareType)
    : AbstractUpdate<GetUserResult>("buyDecorationWare", HttpMethod::Post)
{
    AddField("userID", userID);
    AddField("decorationID", decorationID);
    AddField("wareType", std::string_view(wareType));
}

BuyAndStartDecorationWare::BuyAndStartDecorationWare(std::int32_t userID, std::int32_t decorationID,
    const std::string& wareType)
    : AbstractUpdate<GetUserResult>("buyAndStartDecorationWare", HttpMethod::Post)
{
    AddField("userID", userID);
    AddField("decorationID", decorationID);
    AddField("wareType", std::string_view(wareType));
}

} // namespace vorlApp::core::actions
