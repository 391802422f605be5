/*
 * Supplies the map domain of the request table, covering outposts, trade wares and transports.
 * Only the request that lists transports has its decoded content checked; the others are checked
 * for their status. The builder arguments are fixed sample values, with one helper preparing the
 * transport that a finishing request takes as a whole.
 */
#include "RequestTable.h"
#include "core/actions/GetTransports.h"
#include "core/actions/MapRequests.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;

// Finishing a transport takes the whole record instead of a ware type, so the sample fills in the
// outpost, ware, status and amount, and leaves the other fields at their defaults.
vorlApp::models::Map::Transport Transport()
{
    vorlApp::models::Map::Transport transport;
    transport.outpostID = 3;
    transport.wareType = "schnaps";
    transport.status = "active";
    transport.amount = 40;
    return transport;
}

Samples MapSamples()
{
    return {
        {"AssignOutpost", {Make<AssignOutpost>(std::string("whisky"), 3), CheckStatus(), {}}},
        {"SellTradeWare", {Make<SellTradeWare>(std::string("schnaps")), CheckStatus(), {}}},
        {"StartTransport", {Make<StartTransport>(std::string("beer")), CheckStatus(), {}}},
        {"FinishTransport", {Make<FinishTransport>(Transport()), CheckStatus(), {}}},
        {"UnloadTransport", {Make<UnloadTransport>(std::string("schnaps")), CheckStatus(), {}}},
        {"MarkTransportsRead", {Make<MarkTransportsRead>(std::string("schnaps")), CheckStatus(), {}}},
        {"GetTransports", {Make<GetTransports>(std::string("whisky")), Check<GetTransports::Result>([](const auto& r) {
                               // The size is asserted first because both entries are then read by
                               // index, which also fixes their order.
                               ASSERT_EQ(r.transports.size(), 2u);
                               EXPECT_EQ(r.transports[0].result, "arrival");
                               EXPECT_EQ(r.transports[1].amount, 12);
                               // The time is compared as a parsed value, so the check does not
                               // depend on how the answer spells it.
                               EXPECT_EQ(r.transports[1].dt, engine::DateTime{std::chrono::seconds(1798272000)});
                           }),
                              {}}},
        {"ChangeOpponent", {Make<ChangeOpponent>(1), CheckStatus(), {}}},
    };
}

} // namespace

REQUEST_TABLE_DOMAIN("map", MapSamples)

} // namespace requesttable
