#include "core/HttpSocketResponse.h"

#include <gtest/gtest.h>

#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/codec/Iso8601.h"

namespace {

using vorlApp::core::HttpSocketResponse;

TEST(HttpSocketResponse, DecodesTheEnvelopeAndWritesItBackInWireOrder)
{
    const std::string body = engine::GzipDeflate(R"({"result":{"status":"ok"}})");
    // Members in any order, unknown ones ignored, null headers left out, a number as a header.
    const std::string text = R"({"statusCode":200,"requestID":7,"extra":1,)"
                             R"("headers":{"etag":"\"v1\"","x-server-in":1700000000123,"gone":null},)"
                             R"("response":")"
        + engine::Base64Encode(body) + R"("})";
    auto response = HttpSocketResponse::Parse(text);
    ASSERT_TRUE(response) << response.Error();
    EXPECT_EQ(response->requestID, 7);
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->headers,
        (std::map<std::string, std::string>{{"etag", "\"v1\""}, {"x-server-in", "1700000000123"}}));
    EXPECT_EQ(response->response, body);
    EXPECT_EQ(*response->GetDecompressedResponse(), R"({"result":{"status":"ok"}})");

    EXPECT_EQ(engine::Dump(engine::Json(*response)),
        R"({"requestID":7,"statusCode":200,"headers":{"etag":"\"v1\"","x-server-in":"1700000000123"},"response":")"
            + engine::Base64Encode(body) + R"("})");
    EXPECT_EQ(HttpSocketResponse::Parse(engine::Dump(engine::Json(*response))).Value(), *response);

    // No body: missing or null "response", and nothing written back.
    for (const char* bare :
        {R"({"requestID":3,"statusCode":304})", R"({"requestID":3,"statusCode":304,"response":null,"headers":null})"}) {
        auto empty = HttpSocketResponse::Parse(bare);
        ASSERT_TRUE(empty) << bare;
        EXPECT_TRUE(empty->response.empty());
        EXPECT_TRUE(empty->headers.empty());
        EXPECT_EQ(*empty->GetDecompressedResponse(), "");
        EXPECT_EQ(engine::Dump(engine::Json(*empty)), R"({"requestID":3,"statusCode":304,"headers":{}})");
    }
}

TEST(HttpSocketResponse, MalformedEnvelopesAreErrorsThatNeverQuoteTheText)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"(["s3cr3t"])", "must be a JSON object"},
        {R"({"requestID":"s3cr3t"})", "\"requestID\" is not a 32-bit integer"},
        {R"({"requestID":1.5})", "\"requestID\" is not a 32-bit integer"},
        {R"({"statusCode":4294967296})", "\"statusCode\" is not a 32-bit integer"},
        {R"({"headers":["s3cr3t"]})", "\"headers\" is not an object"},
        {R"({"headers":{"etag":{"v":"s3cr3t"}}})", "header \"etag\" is not a text"},
        {R"({"response":5})", "\"response\" is not a text"},
        {R"({"response":"s3cr3t!"})", "\"response\" is not base64"},
        {R"({"requestID":"s3cr3t)", "parse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto response = HttpSocketResponse::Parse(c.text);
        ASSERT_FALSE(response);
        EXPECT_NE(response.Error().find(c.error), std::string::npos) << response.Error();
        EXPECT_EQ(response.Error().find("s3cr3t"), std::string::npos);
    }
    EXPECT_EQ(HttpSocketResponse::Parse(R"({"requestID":2.0})")->requestID, 2);
}

// The envelope's reading of the parsed value, which Parse must give whether or not it reads the
// text straight.
std::string ByParsedValue(std::string_view text)
{
    auto json = engine::ParseJson(text);
    if (!json)
        return "error " + json.Error();
    try {
        return engine::Dump(engine::Json(json->get<HttpSocketResponse>()));
    } catch (const engine::CodecError& e) {
        return std::string("error ") + e.what();
    } catch (const nlohmann::json::exception& e) {
        return "error " + engine::DescribeJsonError(e);
    }
}

TEST(HttpSocketResponse, ParseGivesWhatTheParsedEnvelopeGives)
{
    const std::string body = engine::Base64Encode(engine::GzipDeflate(R"({"result":{"status":"ok"}})"));
    const std::string cases[] = {
        R"({"requestID":7,"statusCode":200,"headers":{"x-server-in":"1","x-server-out":"2"},"response":")" + body + R"("})",
        R"({"requestID":7,"requestID":"x","statusCode":200})",
        R"({"requestID":"x","requestID":7})",
        R"({"requestID":-2147483648,"statusCode":-1})",
        R"({"requestID":-2147483649})",
        R"({"requestID":2147483648})",
        R"({"requestID":7.0,"statusCode":2e2})",
        R"({"headers":{"a":"1","a":"2","b":true}})",
        R"({"headers":{"a":"1","a":{}}})",
        R"({"headers":{},"headers":null})",
        R"({"response":"Zm9v","response":null})",
        R"({"response":"Zm9v
YmFy","extra":{"deep":[1,{"x":null}]}})",
        R"({"response":"Zm9\/"})",
        R"({"response":"Zm9v!"})",
        R"({"response":""})",
        R"({"requestID":7} x)",
        R"({"requestID":7,)",
        "null",
        R"("text")",
        "",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        auto parsed = HttpSocketResponse::Parse(text);
        EXPECT_EQ(parsed ? engine::Dump(engine::Json(*parsed)) : "error " + parsed.Error(), ByParsedValue(text));
    }
}

TEST(HttpSocketResponse, ServerTimesAreEpochMillisecondHeaders)
{
    HttpSocketResponse response;
    EXPECT_FALSE(response.serverIn());
    EXPECT_FALSE(response.GetServerIn());

    response.SetServerIn("1700000000123");
    response.SetServerOut(" 1700000000456 ");
    EXPECT_EQ(response.serverIn(), "1700000000123");
    EXPECT_EQ(response.GetServerIn(), engine::FromUnixMilliseconds(1'700'000'000'123));
    EXPECT_EQ(response.GetServerOut(), engine::FromUnixMilliseconds(1'700'000'000'456));

    for (const char* bad : {"abc", "12.5", "", "99999999999999999999", "253402300800000"}) {
        SCOPED_TRACE(bad);
        response.headers["x-server-in"] = bad;
        EXPECT_FALSE(response.GetServerIn());
    }
    response.headers["x-server-in"] = "-62135596800000";
    EXPECT_EQ(response.GetServerIn(), engine::ParseIso8601("0001-01-01T00:00:00Z"));

    // An empty or missing value takes the header away.
    response.SetServerIn("");
    response.SetServerOut(std::nullopt);
    EXPECT_TRUE(response.headers.empty());
}

TEST(HttpSocketResponse, BodyThatIsNoGzipIsAnErrorForTheCaller)
{
    HttpSocketResponse response;
    response.response = "plain text, no gzip";
    EXPECT_FALSE(response.GetDecompressedResponse());
}

} // namespace
