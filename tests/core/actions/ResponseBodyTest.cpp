// DecodeResponse reads the rules catalogue and the texts straight from the body's text; the answer
// it gives is the one the parsed body gives (ParseResponseBody and DecodeResponseModels), and so
// are its errors.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/Response.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "support/CapturedLog.h"

namespace vorlApp::core::actions {
namespace {

using engine::Json;

std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Response<DefaultResult> ByParsedBody(std::string_view raw)
{
    const Binder& binder = *AbstractUpdate<>::DEFAULT_BINDER;
    const Json body = ParseResponseBody(raw);
    Binder::Scope scope(binder);
    Response<DefaultResult> response;
    const Json& result = DecodeResponseModels(body, binder, response);
    from_json(result, response.result);
    return response;
}

// The outcome as text: the error's type and message, or what the answer holds.
std::string Outcome(const std::function<Response<DefaultResult>()>& decode)
{
    try {
        const Response<DefaultResult> response = decode();
        auto dump = [](const auto& model) { return model ? engine::Dump(Json(*model)) : std::string("none"); };
        return "con " + dump(response.con) + "; i18n " + dump(response.i18n) + "; user "
            + (response.user ? std::to_string(response.user->version) : "none") + "; events "
            + std::to_string(response.events.size()) + "; status " + response.result.status;
    } catch (const std::exception& e) {
        return std::string(typeid(e).name()) + ": " + e.what();
    }
}

TEST(ResponseBody, TheCatalogueAndTheTextsReadStraightFromTheTextAsFromTheParsedBody)
{
    const std::string con = Fixture("con");
    const std::string i18n = Fixture("i18n-en");
    const std::string user = Fixture("user");
    const std::string result = R"("result":{"status":"ok"})";
    const std::string bodies[] = {
        R"({"user":)" + user + R"(,"i18n":)" + i18n + R"(,"con":)" + con + R"(,"events":[],)" + result + "}",
        R"({"con":)" + con + R"(,"i18n":)" + i18n + "," + result + R"(,"user":)" + user + "}",
        R"({"con":null,"i18n":[1],)" + result + "}",
        R"({"con":{"version":2},"con":{"version":3,"units":{"a":{"type":"trooper"}}},)" + result + "}",
        R"({"i18n":{"version":1,"texts":{"a":"b"}},"user":null,)" + result + R"(,"i18n":"late"})",
        R"({"con":{"version":1},"events":[{"$type":"noSuchEvent"}],)" + result + "}",
        R"({"con":{"version":1},)" + result + ",",
        R"({"con":{"version":1},)" + result + "} x",
        R"({"con":{"version":1,"units":{"a":[})" + result + "}",
        R"({"con":{"version":1}})",
        "null",
        "[1]",
        R"(  {"i18n" : {"texts" : {"k\u00e9" : "v"}} , "result" : {"status" : "error", "msg" : "no"}}  )",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 120));
        const std::string expected = Outcome([&] { return ByParsedBody(body); });
        EXPECT_EQ(Outcome([&] { return DecodeResponse<DefaultResult>(body, *AbstractUpdate<>::DEFAULT_BINDER); }), expected);
    }
}

// The town, map, wares and global state as well, with the log lines the reading wrote. The wares
// take the next version of the count at each reading, so their version is left out.
std::string SnapshotsOutcome(const std::function<Response<DefaultResult>()>& decode)
{
    testing_support::CapturedLog log;
    std::string outcome;
    try {
        const Response<DefaultResult> response = decode();
        auto dump = [](const auto& model) {
            if (!model)
                return std::string("none");
            Json json(*model);
            if constexpr (std::is_same_v<std::decay_t<decltype(*model)>, models::Wares>)
                json.erase("version");
            return engine::Dump(json);
        };
        outcome = "town " + dump(response.town) + "; map " + dump(response.map) + "; all " + dump(response.all) + "; wares "
            + dump(response.wares) + "; con " + (response.con ? std::to_string(response.con->version) : "none") + "; status "
            + response.result.status;
    } catch (const std::exception& e) {
        outcome = std::string(typeid(e).name()) + ": " + e.what();
    }
    for (const auto& [level, line] : log.lines)
        outcome += "\n" + line;
    return outcome;
}

TEST(ResponseBody, TheModelsReadByMemberListsReadStraightFromTheTextAsFromTheParsedBody)
{
    const std::string result = R"("result":{"status":"ok"})";
    const std::string world = R"({"town":)" + Fixture("town") + R"(,"map":)" + Fixture("map") + R"(,"wares":)" + Fixture("wares")
        + R"(,"all":)" + Fixture("all") + "," + result + "}";
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    const std::string bodies[] = {
        world,
        R"({"town":{"version":2,"units":{"a":"x"}},"map":{"version":"3"},"wares":[],"all":null,)" + result + "}",
        R"({"town":{"version":2,"units":{"a":1},"units":{"b":2}},"all":{"version":1,"tradePrices":{"a":"x"}},)" + result + "}",
        // A fault, a repeated member and nesting the parse refuses, each behind a snapshot read
        // with warnings: the error alone, or the parsed body's warnings once.
        R"({"town":{"version":2,"units":{"a":"x"}},)" + result + ",",
        R"({"town":{"version":2,"units":{"a":"x"}},"con":{"version":1},)" + result + R"(,"con":{"version":2}})",
        R"({"town":{"version":2,"units":{"a":"x"},"deep":)" + deep + "}," + result + "}",
        R"({"wares":{"buildings":{"a":{"wares":1}}},"wares":null,)" + result + "}",
        // The player's warnings in the models' order, whatever the text's; a friend of a profile
        // kind not known makes the player unreadable, as in the parsed body.
        R"({"town":{"version":2,"units":{"a":"x"}},"user":{"version":2,"settings":{"a":1},"groupID":1},)" + result + "}",
        R"({"user":{"version":2,"friendList":[{"name":"f","group":{"$type":"noSuchProfile"}}]},)" + result + "}",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 160));
        const std::string expected = SnapshotsOutcome([&] { return ByParsedBody(body); });
        EXPECT_EQ(SnapshotsOutcome([&] { return DecodeResponse<DefaultResult>(body, *AbstractUpdate<>::DEFAULT_BINDER); }), expected);
    }
}

// The group as well: what it holds, or the error that made the answer unreadable, and the lines
// the reading wrote.
std::string GroupOutcome(const std::function<Response<DefaultResult>()>& decode)
{
    testing_support::CapturedLog log;
    std::string outcome;
    try {
        const Response<DefaultResult> response = decode();
        outcome = "town " + (response.town ? std::to_string(response.town->version) : "none") + "; group ";
        if (const auto& group = response.group) {
            outcome += std::to_string(group->version) + " " + std::to_string(group->groupID()) + " " + group->name();
            for (const auto& [id, member] : group->members)
                outcome += " " + std::to_string(id) + ":" + member.name() + (member.group() ? "/" + member.group()->name() : "");
            if (group->groupWarRegistration && group->groupWarRegistration->member)
                outcome += " registered by " + group->groupWarRegistration->member->name();
        } else {
            outcome += "none";
        }
        outcome += "; status " + response.result.status;
    } catch (const std::exception& e) {
        outcome = std::string(typeid(e).name()) + ": " + e.what();
    }
    for (const auto& [level, line] : log.lines)
        outcome += "\n" + line;
    return outcome;
}

TEST(ResponseBody, TheGroupReadsStraightFromTheTextAsFromTheParsedBody)
{
    const std::string result = R"("result":{"status":"ok"})";
    const std::string bodies[] = {
        R"({"group":)" + Fixture("group") + "," + result + "}",
        // The group's warnings after the town's, as the models come, whatever the text's order.
        R"({"group":{"version":2,"level":"x","members":{"1":{"name":"a","online":1}}},"town":{"version":2,"units":{"a":"x"}},)"
            + result + "}",
        // Profiles tagged late or read the parsed way; an unreadable one makes the answer
        // unreadable, with the error the parsed body gives even where another one comes first in
        // the text.
        R"({"group":{"version":2,"members":{"1":{"name":"a","group":{"name":"g","$type":"group"}}},)"
        R"("groupWarRegistration":{"member":{"$type":"user","name":"u"}}},)" + result + "}",
        R"({"group":{"version":2,"groupWarRegistration":{"member":{"$type":"group"}},"members":{"1":{"group":{}}}},)" + result + "}",
        R"({"town":{"version":2,"units":{"a":"x"}},"group":{"version":2,"applicants":[{"group":{"$type":"noSuchProfile"}}]},)"
            + result + "}",
        R"({"group":{"version":2,"members":{"1":{"name":"a"},"1":{"name":"b"}},"tag":"A","tag":"B"},)" + result + "}",
        R"({"group":{"version":2,"members":{"1":{"name":"a"}}},"group":null,)" + result + "}",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 160));
        const std::string expected = GroupOutcome([&] { return ByParsedBody(body); });
        EXPECT_EQ(GroupOutcome([&] { return DecodeResponse<DefaultResult>(body, *AbstractUpdate<>::DEFAULT_BINDER); }), expected);
    }
}

} // namespace
} // namespace vorlApp::core::actions
