#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/App.h"
#include "core/SocketConnection.h"
#include "core/actions/RequestTable.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "models/Models.h"
#include "support/CapturedLog.h"

namespace e2e {
namespace {

using vorlApp::App;
using vorlApp::core::SocketConnection;
using vorlApp::models::Models;

// Every request class of every domain table goes once through the real client to the stand-in,
// which holds it to its table entry (field names, order, values, method, model versions) and
// answers with the entry's result; each result arrives decoded at its caller's success callback.
TEST(RequestCatalogueE2E, EveryListedRequestIsSentAsListedAndItsResultDecodes)
{
    testing_support::CapturedLog log;
    DevServer server;
    LiveRoad road(server.BaseUrl(), 4);
    ASSERT_TRUE(road.RunUntil([] { return SocketConnection::IsConnected() && Models::con(); })) << "no initApp answer";
    ASSERT_TRUE(road.RunUntil([] { return App::ActiveSceneName() == App::GAME_SCENE; }));
    // The listed results, not what the world would answer: each sample checks its entry's.
    server.Control({{"cmd", "checkRequests"}, {"enabled", true}, {"answers", "table"}});

    // The stand-in answers these by its own rules (signed receipts, coins that run out, the PINs
    // it mailed, the devices and names of its accounts), which the samples do not meet: their
    // answers are the table's results.
    const std::set<std::string> ownRules{"payGooglePayment", "payAmazonPayment", "payApplePayment", "collectCollection",
        "buyDurationItem", "buyPremiumItem", "buySkinItem", "activateSkinItem", "checkNameExists", "modifyUser",
        "sendDevicePin", "addDeviceWithPin", "addDeviceWithFacebook", "addCredentialsFacebook", "addCredentials",
        "getDevices", "renameDevice", "deleteDevice"};
    for (const requesttable::DomainFile& file : requesttable::LoadDomainFiles())
        for (const requesttable::Entry& entry : file.entries)
            if (ownRules.contains(entry.action))
                server.Control({{"cmd", "fault"}, {"action", entry.action}, {"kind", "status"}, {"status", 200},
                                {"body", {{"result", entry.result}, {"events", engine::Json::array()}}}});

    std::set<std::string> waiting;
    std::size_t sent = 0;
    for (const requesttable::DomainFile& file : requesttable::LoadDomainFiles()) {
        const requesttable::Samples samples = requesttable::Domains().at(file.name).samples();
        for (const requesttable::Entry& entry : file.entries) {
            const requesttable::Sample& sample = samples.at(entry.className);
            waiting.insert(entry.className);
            auto request = sample.make([&waiting, check = sample.check, name = entry.className](const auto& result) {
                SCOPED_TRACE(name);
                check(result);
                waiting.erase(name);
            });
            App::SendSocketRequest(std::move(request));
            ++sent;
        }
    }
    ASSERT_GT(sent, 0u);
    EXPECT_TRUE(road.RunUntil([&] { return waiting.empty(); }, Patient(std::chrono::milliseconds(30000))))
        << "no decoded result for " << ::testing::PrintToString(waiting);

    const engine::Json checks = server.Control({{"cmd", "state"}})["requestChecks"];
    EXPECT_EQ(checks["mismatches"], engine::Json::array()) << checks["mismatches"].dump(2);
    EXPECT_GE(checks["checked"].get<std::size_t>(), sent);
}

} // namespace
} // namespace e2e
