#include "engine/codec/Json.h"

#include <gtest/gtest.h>

#include "engine/codec/Iso8601.h"

namespace {

using engine::Json;

const Json DOC = Json::parse(R"({
    "int": 7, "neg": -3, "big": 4294967296, "float": 2.75, "text": "x", "null": null,
    "flag": true, "list": [1, 2], "time": "2024-03-01T12:00:00Z", "badTime": "yesterday"
})");

TEST(Json, LenientReadersTreatMissingNullAndWrongTypesAlike)
{
    EXPECT_EQ(engine::ReadOr(DOC, "int", 0), 7);
    EXPECT_EQ(engine::ReadOr(DOC, "missing", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "null", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "text", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "list", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "big", 5), 5) << "out of an int's range: no silent wrap-around";
    EXPECT_EQ(engine::ReadOr<long long>(DOC, "big", 5), 4294967296LL);
    EXPECT_EQ(engine::ReadOr<unsigned>(DOC, "neg", 9u), 9u);
    EXPECT_EQ(engine::ReadOr(DOC, "float", 0.0), 2.75);
    EXPECT_EQ(engine::ReadOr(DOC, "text", "none"), "x");
    EXPECT_EQ(engine::ReadOr(DOC, "int", "none"), "none");
    EXPECT_EQ(engine::ReadOr(DOC, "flag", false), true);
    EXPECT_EQ(engine::ReadOr(Json::array(), "int", 1), 1) << "not an object";
    EXPECT_EQ(engine::ReadOr(DOC, "time", engine::DateTime{}), *engine::ParseIso8601("2024-03-01T12:00:00Z"));
    EXPECT_EQ(engine::ReadOr(DOC, "badTime", engine::DateTime{}), engine::DateTime{});

    int kept = 42;
    EXPECT_FALSE(engine::ReadInto(DOC, "text", kept));
    EXPECT_EQ(kept, 42);
    EXPECT_TRUE(engine::ReadInto(DOC, "neg", kept));
    EXPECT_EQ(kept, -3);

    EXPECT_EQ(engine::ReadOptional<engine::DateTime>(DOC, "null"), std::nullopt);
    EXPECT_EQ(engine::ReadOptional<engine::DateTime>(DOC, "missing"), std::nullopt);
    EXPECT_TRUE(engine::ReadOptional<engine::DateTime>(DOC, "time").has_value());
}

TEST(Json, MapsWithIntegerKeysInDecimalText)
{
    const Json map = Json::parse(R"({"3": "c", "-1": "minus", " 7 ": "seven", "x": "bad", "12": 5, "99999999999": "big"})");
    std::size_t skipped = 0;
    auto read = engine::ReadIntegerKeyMap<int, std::string>(map, &skipped);
    EXPECT_EQ(read, (std::map<int, std::string>{{-1, "minus"}, {3, "c"}, {7, "seven"}}));
    EXPECT_EQ(skipped, 3u);
    EXPECT_EQ(engine::Dump(engine::WriteIntegerKeyMap(read)), R"({"-1":"minus","3":"c","7":"seven"})");
    EXPECT_TRUE((engine::ReadIntegerKeyMap<int, int>(Json("not a map"))).empty());
}

TEST(Json, DumpIsCompactInOrderAndNeverFailsOnBadText)
{
    Json doc;
    doc["z"] = 1;
    doc["a"] = {{"y", true}, {"b", nullptr}};
    doc["bad"] = std::string("a\xFF" "b");
    EXPECT_EQ(engine::Dump(doc), "{\"z\":1,\"a\":{\"y\":true,\"b\":null},\"bad\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(Json, ParseErrorsNeverQuoteTheText)
{
    auto bad = engine::ParseJson(R"({"token":"s3cr3t)");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error().find("s3cr3t"), std::string::npos) << bad.Error();
    EXPECT_EQ(bad.Error().rfind("json parse_error.101 at byte", 0), 0u) << bad.Error();

    try {
        Json::parse(R"({"token":5})").at("token").get<std::string>();
        FAIL();
    } catch (const nlohmann::json::exception& e) {
        EXPECT_EQ(engine::DescribeJsonError(e), "json type_error.302");
    }

    auto good = engine::ParseJson(R"({"b":1,"a":2})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->begin().key(), "b") << "member order is kept";
}

} // namespace
