// Input shaped to break readers: deep nesting, bombs, huge texts, numbers past 64 bits, broken
// UTF-8. Each is refused with an error that says why, or read; none crashes, hangs or takes
// unbounded memory.
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/codec/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Nested(std::size_t depth, char open, char close)
{
    return std::string(depth, open) + std::string(depth, close);
}

TEST(HostileInput, JsonNestedPastTheLimitIsRefusedAtAnyDepth)
{
    for (std::size_t depth : {engine::MAX_JSON_DEPTH + 1, std::size_t(100'000)}) {
        for (auto [open, close] : {std::pair{'[', ']'}, std::pair{'{', '}'}}) {
            std::string text = open == '['
                ? Nested(depth, '[', ']')
                : [&] {
                      std::string t;
                      for (std::size_t i = 0; i < depth; ++i)
                          t += R"({"a":)";
                      t += "1" + std::string(depth, '}');
                      return t;
                  }();
            auto json = engine::ParseJson(text);
            ASSERT_FALSE(json) << depth << open;
            EXPECT_EQ(json.Error(), "json nested deeper than 512 levels");
        }
    }
    // Unclosed nesting ends at the limit too, long before the end of the text.
    EXPECT_FALSE(engine::ParseJson(std::string(100'000, '[')));
    auto deepest = engine::ParseJson(Nested(engine::MAX_JSON_DEPTH, '[', ']'));
    ASSERT_TRUE(deepest) << deepest.Error();
    EXPECT_EQ(engine::Dump(*deepest), Nested(engine::MAX_JSON_DEPTH, '[', ']'));
}

TEST(HostileInput, GzipBombsStopAtTheCap)
{
    // 1000:1 and beyond: zeros compress about that well.
    const std::string bomb = engine::GzipDeflate(std::string(8u << 20, '\0'), 9);
    ASSERT_LT(bomb.size(), (8u << 20) / 1000);
    auto capped = engine::GzipInflate(bomb, 1u << 20);
    ASSERT_FALSE(capped);
    EXPECT_NE(capped.Error().find("limit"), std::string::npos) << capped.Error();
    auto within = engine::GzipInflate(bomb);
    ASSERT_TRUE(within) << within.Error();
    EXPECT_EQ(within->size(), 8u << 20);
}

TEST(HostileInput, AFiftyMegabyteTextIsRead)
{
    const std::string big(50u << 20, 'x');
    auto json = engine::ParseJson(R"({"name":")" + big + R"("})");
    ASSERT_TRUE(json) << json.Error();
    EXPECT_EQ(json->at("name").get_ref<const std::string&>().size(), big.size());
}

TEST(HostileInput, NumbersPastSixtyFourBitsReadAsDefaults)
{
    struct Case {
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {R"({"n":18446744073709551616})", true}, // 2^64: a double
        {R"({"n":-1e19})", true},
        {R"({"n":123456789012345678901234567890})", true},
        {R"({"n":1e308})", true},
        {R"({"n":1e400})", false}, // no double holds it
        {R"({"n":-1e400})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto json = engine::ParseJson(c.text);
        ASSERT_EQ(bool(json), c.parses);
        if (!json) {
            EXPECT_EQ(json.Error(), "json out_of_range.406");
            continue;
        }
        EXPECT_EQ(engine::ReadOr<std::int64_t>(*json, "n", 7), 7);
        EXPECT_EQ(engine::ReadOr<std::int32_t>(*json, "n", 7), 7);
        EXPECT_EQ(engine::ReadOr<std::uint64_t>(*json, "n", 7), 7u);
    }
}

TEST(HostileInput, BrokenUtf8AndLoneSurrogatesAreRefusedWithTheirPlace)
{
    const char* const cases[] = {
        "[\"\xff\"]",           // no UTF-8 lead byte
        "[\"\xc3\"]",           // a lead byte without its continuation
        "[\"\xed\xa0\x80\"]",   // a surrogate written as UTF-8
        "[\"\xf4\x90\x80\x80\"]", // past U+10FFFF
        R"(["\ud800"])",        // a lone high surrogate
        R"(["\udc00x"])",       // a lone low surrogate
        R"(["\ud800\u0041"])",  // a high surrogate followed by no low one
    };
    for (const char* text : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        auto json = engine::ParseJson(text);
        ASSERT_FALSE(json);
        EXPECT_NE(json.Error().find("at byte"), std::string::npos) << json.Error();
    }
    auto pair = engine::ParseJson(R"(["\ud83d\ude00"])");
    ASSERT_TRUE(pair);
    EXPECT_EQ((*pair)[0].get<std::string>(), "\xf0\x9f\x98\x80");
    // Text the client made itself may be broken: it is written with U+FFFD, never thrown at.
    EXPECT_EQ(engine::Dump(engine::Json("a\xff")), "\"a\xef\xbf\xbd\"");
}

} // namespace
