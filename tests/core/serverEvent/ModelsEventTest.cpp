#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/actions/AbstractUpdate.h"
#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"
#include "models/HubTest.h"
#include "models/Models.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/User.h"

namespace {

using vorlApp::models::Models;
using engine::Json;

class ModelsEventTest : public vorlApp::models::test::HubTest {
protected:
    // Decodes the event as a push would and fires it.
    static void Fire(Json event)
    {
        event["$type"] = "modelsEvent";
        const auto& binder = *vorlApp::core::actions::AbstractUpdate<>::DEFAULT_BINDER;
        binder.Decode<vorlApp::core::serverEvent::IServerEvent>(event)->Fire();
    }
};

TEST_F(ModelsEventTest, AppliesUnderTheVersionRuleAnnouncesInOrderAndNotifiesOnceWithWhatChanged)
{
    std::vector<std::string> calls;
    auto user = vorlApp::models::User::Changed.Add([&] { calls.push_back("user " + std::to_string(Models::user()->version)); });
    auto town = vorlApp::models::Town::Changed.Add([&] { calls.push_back("town " + std::to_string(Models::town()->version)); });
    auto payment = vorlApp::models::Payment::Changed.Add([&] { calls.push_back("payment"); });
    auto all = Models::AddListener(Models::Types::user | Models::Types::town | Models::Types::payment,
        [&](Models::Types changed) { calls.push_back("combined " + std::to_string(int(changed))); });

    Fire({{"payment", {{"version", 2}}}});
    EXPECT_EQ(calls, (std::vector<std::string>{"payment", "combined 256"})) << "the payment model comes only this way";

    calls.clear();
    Fire({{"user", {{"version", 5}}}, {"town", {{"version", 3}}}});
    Fire({{"payment", {{"version", 3}}}, {"town", {{"version", 4}}}, {"user", {{"version", 4}}}});
    EXPECT_EQ(calls, (std::vector<std::string>{"user 5", "town 3", "combined 3", "town 4", "payment", "combined 258"}))
        << "the older user is refused, the rest still applied";

    calls.clear();
    Fire({{"user", {{"version", 1}}}, {"town", {{"version", -1}}}});
    Fire(Json::object());
    EXPECT_TRUE(calls.empty()) << "nothing new: no notification";
}

} // namespace
