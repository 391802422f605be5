// DecodeResponse reads the rules catalogue and the texts straight from the body's text; the answer
// it gives is the one the parsed body gives (ParseResponseBody and DecodeResponseModels), and so
// are its errors.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/Response.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/User.h"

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

} // namespace
} // namespace vorlApp::core::actions
