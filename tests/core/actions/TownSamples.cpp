/*
 * Builds the "town" rows of the request table, covering buildings, units, training, decorations
 * and visitors. Where a constructor limits its argument, the row also lists refused values with
 * the message they must give. Most of those come from Refused; the two unit requests take two
 * arguments and so write their own lambdas.
 */
#include "RequestTable.h"
#include "core/actions/GetVisitors.h"
#include "core/actions/TownRequests.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;
using vorlApp::models::Town;
using vorlApp::models::UnitClass;

// The argument's type is deduced and a copy is kept in the lambda. Callers therefore pass
// std::string("castle") and not a bare literal, which would be kept as a pointer. The message is
// given in full: an empty string as type leaves just "type = ".
template<class R, class A>
ConstructorError Refused(std::string message, A argument)
{
    return {std::move(message), [argument] { R request(argument); }};
}

// The decoration-ware purchases answer with the decoration owner's profile.
auto CheckOwner()
{
    // The assertion leaves the lambda before a null user is read. The expected 1002 is the same
    // owner ID that both decoration-ware rows pass as their first argument.
    return Check<GetUser::Result>([](const auto& r) {
        ASSERT_NE(r.user, nullptr);
        EXPECT_EQ(r.user->userID(), 1002);
    });
}

Samples TownSamples()
{
    // The map gets its type here because a braced list has none that a template could deduce.
    const engine::OrderedMap<std::string, Town::UnitTraining> training{{"trooper", {3, 2, 1}}, {"gunner", {0, 1, 0}}};
    // The rows mark the limits: 0 units are accepted, while -1 and -3 are refused. Decoration 1 is
    // accepted, and 0, 2 and -1 are refused.
    return {
        {"UpgradeBuilding", {Make<UpgradeBuilding>(std::string("barracks")), CheckStatus(),
                                {Refused<UpgradeBuilding>("type = castle", std::string("castle")),
                                    Refused<UpgradeBuilding>("type = ", std::string())}}},
        {"BuyAndStartBuilding", {Make<BuyAndStartBuilding>(std::string("main")), CheckStatus(),
                                    {Refused<BuyAndStartBuilding>("type = castle", std::string("castle"))}}},
        {"FinishNext", {Make<FinishNext>(17), CheckStatus(), {}}},
        {"TransferWares", {Make<TransferWares>(std::string("pizza")), CheckStatus(), {}}},
        {"RecruitUnits", {Make<RecruitUnits>(UnitClass::BATTLE, 5), CheckStatus(),
                             {{"num = -1", [] { RecruitUnits request(UnitClass::BATTLE, -1); }}}}},
        {"BuyAndStartUnits", {Make<BuyAndStartUnits>(UnitClass::DEFENSE, 0), CheckStatus(),
                                 {{"num = -3", [] { BuyAndStartUnits request(UnitClass::DEFENSE, -3); }}}}},
        {"SetTraining", {Make<SetTraining>(training), CheckStatus(), {}}},
        {"BuyTrainingReset", {Make<BuyTrainingReset>(std::string("all")), CheckStatus(), {}}},
        {"BuyAndStartTrainingReset", {Make<BuyAndStartTrainingReset>(std::string("trooper")), CheckStatus(), {}}},
        {"ResetTraining", {Make<ResetTraining>(std::string("all")), CheckStatus(), {}}},
        {"BuyTownDecoration", {Make<BuyTownDecoration>(1), CheckStatus(), {Refused<BuyTownDecoration>("id = 0", 0)}}},
        {"BuyAndStartTownDecoration",
            {Make<BuyAndStartTownDecoration>(1), CheckStatus(), {Refused<BuyAndStartTownDecoration>("id = 2", 2)}}},
        {"ActivateTownDecoration",
            {Make<ActivateTownDecoration>(1), CheckStatus(), {Refused<ActivateTownDecoration>("id = 0", 0)}}},
        {"DeactivateTownDecoration",
            {Make<DeactivateTownDecoration>(1), CheckStatus(), {Refused<DeactivateTownDecoration>("id = -1", -1)}}},
        {"TransferDecorationWares", {Make<TransferDecorationWares>(3), CheckStatus(), {}}},
        {"BuyDecorationWare", {Make<BuyDecorationWare>(1002, 5, std::string("beer")), CheckOwner(), {}}},
        {"BuyAndStartDecorationWare", {Make<BuyAndStartDecorationWare>(1002, 5, std::string("beer")), CheckOwner(), {}}},
        {"GetVisitors", {Make<GetVisitors>(1), Check<GetVisitors::Result>([](const auto& r) {
                             // The count is asserted first because both entries are read by index.
                             ASSERT_EQ(r.visitors.size(), 2u);
                             ASSERT_NE(r.visitors[0].visitor, nullptr);
                             EXPECT_EQ(r.visitors[0].visitor->name(), "Bo");
                             // The time is compared as whole seconds since the epoch of DateTime,
                             // so no time zone or text format plays a part.
                             EXPECT_EQ(r.visitors[1].dt, engine::DateTime{std::chrono::seconds(1798272000)});
                         }),
                            {}}},
    };
}

} // namespace

// Makes the rows known under "town"; without this line nothing would use TownSamples.
REQUEST_TABLE_DOMAIN("town", TownSamples)

} // namespace requesttable
