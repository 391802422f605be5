/*
 * Holds the readers that work straight from tokens to the results of those that work on a parsed
 * Json value. Each sample text goes both ways into the same type, and the return value, the
 * contents and the reader's final position are compared. The expected side is computed at run
 * time, so a change of rules in one path alone shows up here. A last test gives the token readers
 * faulty texts.
 */
#include "engine/codec/JsonFromTokens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Json;
using engine::JsonTokenReader;
using engine::OrderedMap;
using Token = JsonTokenReader::Token;

// Numbers of every kind and range, texts, containers, and objects that repeat a key (also by an
// escape, or as two texts of one integer) or leave entries out before repeating them.
const char* const TEXTS[] = {
    "7", "-7", "0", "3000000000", "-3000000000", "18446744073709551615", "2.7", "-2.7", "1e300", "-0.0", "true",
    "false", "null", R"("7")", R"("")", "[]", "{}", "[1,2]", "[1,2.9,true]", R"([1,"x"])", "[1,null]",
    "[[1],[2,3],[]]", "[[1],4]", R"([{"a":1},{"b":[2]}])", R"({"a":1})", R"({"1":1,"2":"x","3":2.5,"4":true})",
    R"({"1":1,"01":2})", R"({"5":"bad","6":1,"5":7})", R"({"5":7,"6":1,"5":"bad"})", R"({"x":"bad","y":1,"x":2})",
    R"({"a":1,"a":2})", R"({"x":1,"\u0078":2})", R"({" 7 ":1,"a":2,"-3":[4]})", R"({"k\u00e9":[1],"k":{"1":2}})",
    R"({"a":{"1":1,"1":2},"b":{"x":[1,1]}})", R"({"1":{"a":1},"2":{"a":"x"},"3":[]})",
};

// The contents are compared even when both reads fail, so whatever a failed read leaves in the
// target must match too.
template<class T>
void ExpectTryGetAsParsed(const std::string& text)
{
    auto parsed = engine::ParseJson(text);
    ASSERT_TRUE(parsed) << text;
    T expected{};
    const bool expectedRead = engine::json_detail::TryGet(*parsed, expected);
    JsonTokenReader reader(text);
    T actual{};
    // The caller takes the first token and hands it over; the function reads on from there.
    const bool actualRead = engine::TryGetFromTokens(reader, reader.Next(), actual);
    EXPECT_EQ(actualRead, expectedRead) << text;
    EXPECT_EQ(engine::Dump(Json(actual)), engine::Dump(Json(expected))) << text;
    // A refused value must still be consumed to its end, or a caller reading a larger document
    // would go on in the middle of it.
    EXPECT_EQ(reader.Next(), Token::End) << "the reader stands behind the value: " << text;
}

template<class K, class V>
void ExpectMapAsParsed(const std::string& text)
{
    auto parsed = engine::ParseJson(text);
    ASSERT_TRUE(parsed) << text;
    OrderedMap<K, V> expected;
    const std::size_t expectedSkipped = engine::ReadOrderedMap(*parsed, expected);
    JsonTokenReader reader(text);
    // Starts with one entry while the expected map starts empty, so the comparison also shows that
    // old contents are dropped.
    OrderedMap<K, V> actual{{K{}, V{}}};
    const std::size_t actualSkipped = engine::ReadOrderedMapFromTokens(reader, reader.Next(), actual);
    EXPECT_EQ(actualSkipped, expectedSkipped) << text;
    EXPECT_EQ(engine::Dump(Json(actual)), engine::Dump(Json(expected))) << text;
    EXPECT_EQ(reader.Next(), Token::End) << text;
}

TEST(JsonFromTokens, EveryReaderGivesWhatItsCounterpartGivesOnTheParsedValue)
{
    // Every text meets every type, which brings out the range rules: 3000000000 fits unsigned but
    // not int, and 18446744073709551615 is too large for int64_t.
    for (const char* text : TEXTS) {
        SCOPED_TRACE(text);
        ExpectTryGetAsParsed<int>(text);
        ExpectTryGetAsParsed<std::uint8_t>(text);
        ExpectTryGetAsParsed<unsigned>(text);
        ExpectTryGetAsParsed<std::int64_t>(text);
        ExpectTryGetAsParsed<double>(text);
        ExpectTryGetAsParsed<float>(text);
        ExpectTryGetAsParsed<bool>(text);
        ExpectTryGetAsParsed<std::string>(text);
        ExpectTryGetAsParsed<Json>(text);
        ExpectTryGetAsParsed<std::vector<double>>(text);
        ExpectTryGetAsParsed<std::vector<int>>(text);
        ExpectTryGetAsParsed<std::vector<unsigned>>(text);
        ExpectTryGetAsParsed<std::vector<float>>(text);
        ExpectTryGetAsParsed<std::vector<bool>>(text);
        ExpectTryGetAsParsed<std::vector<std::string>>(text);
        ExpectTryGetAsParsed<std::vector<std::vector<double>>>(text);
        ExpectTryGetAsParsed<OrderedMap<int, int>>(text);
        ExpectTryGetAsParsed<OrderedMap<std::string, std::vector<double>>>(text);
        ExpectTryGetAsParsed<OrderedMap<std::int32_t, OrderedMap<std::string, int>>>(text);
        ExpectMapAsParsed<int, int>(text);
        ExpectMapAsParsed<int, float>(text);
        ExpectMapAsParsed<std::string, int>(text);
        ExpectMapAsParsed<std::string, Json>(text);
        ExpectMapAsParsed<std::int32_t, OrderedMap<std::string, double>>(text);
    }
}

TEST(JsonFromTokens, AFaultInTheTextStopsTheReader)
{
    for (const char* text : {"[1,2", R"({"1":1,"2":})", R"({"1":[1,}")", "[1,2] x", R"({"a":1,"a":)"}) {
        SCOPED_TRACE(text);
        JsonTokenReader reader(text);
        OrderedMap<std::string, std::vector<double>> map;
        std::vector<double> list;
        const Token first = reader.Next();
        // The first token picks the target: objects go into the map, the rest into the list.
        if (first == Token::BeginObject)
            engine::ReadOrderedMapFromTokens(reader, first, map);
        else
            engine::TryGetFromTokens(reader, first, list);
        // The fault may lie behind a complete value: in "[1,2] x" the list can be read whole, and
        // only the next token meets the x. Next is called only if the reader has not failed
        // already.
        EXPECT_TRUE(reader.Failed() || reader.Next() != Token::End);
    }
}

} // namespace
