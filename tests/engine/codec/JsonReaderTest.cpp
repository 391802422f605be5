/*
 * Reads single members through ReadMember and checks both the value left behind and the number of
 * issues counted. The Read helper wraps a JSON text as member "m", so scalars, dates, lists, maps
 * and records all take the same route. Values of the wrong kind are counted and leave the target
 * or skip the element, while a CodecError thrown by a record's own from_json must reach the
 * caller.
 */
#include "engine/codec/JsonReader.h"

#include "engine/codec/CodecError.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine::test {
namespace {

struct Point {
    int x = 0;
    int y = 0;
};

// Stands in the namespace of Point because the JSON library finds from_json by argument-dependent
// lookup.
void from_json(const Json& json, Point& point)
{
    ReadMember(json, "x", point.x);
    ReadMember(json, "y", point.y);
}

struct Strict {
    int value = 0;
};

// Throws for any object with a "$type" member, so the tests can tell a decoding error from a
// counted issue.
void from_json(const Json& json, Strict& strict)
{
    if (json.contains("$type"))
        throw CodecError("unknown \"$type\"");
    ReadMember(json, "value", strict.value);
}

enum class Colour : std::int32_t { Red = 1 };

// Reads `text` as member "m" into a T that starts as `start`; returns what it holds and how many
// issues were counted.
template<class T>
std::pair<T, std::size_t> Read(const char* text, T start = T{})
{
    // ReadMember is not handed this counter, so it must exist before the call and live until the
    // count is taken.
    JsonIssues issues;
    Json object = {{"m", Json::parse(text)}};
    ReadMember(object, "m", start);
    return {start, issues.Count()};
}

TEST(JsonReaderTest, ScalarsReadOnlyFromTheirOwnKind)
{
    EXPECT_EQ(Read<int>("12", 5), std::pair(12, std::size_t(0)));
    EXPECT_EQ(Read<int>("12.0", 5), std::pair(12, std::size_t(0)));
    EXPECT_EQ(Read<int>("12.5", 5), std::pair(5, std::size_t(1)));
    EXPECT_EQ(Read<int>("\"12\"", 5), std::pair(5, std::size_t(1)));
    EXPECT_EQ(Read<int>("2147483648", 5), std::pair(5, std::size_t(1)));
    // The smallest int is written as a difference because 2147483648 does not fit an int before
    // the minus sign applies.
    EXPECT_EQ(Read<int>("-2147483648", 5), std::pair(-2147483647 - 1, std::size_t(0)));
    EXPECT_EQ(Read<int>("null", 5), std::pair(5, std::size_t(0))) << "null is absent, no issue";
    EXPECT_EQ(Read<bool>("1", false), std::pair(false, std::size_t(1)));
    EXPECT_EQ(Read<bool>("true", false), std::pair(true, std::size_t(0)));
    EXPECT_EQ(Read<double>("3", 0.5), std::pair(3.0, std::size_t(0)));
    EXPECT_EQ(Read<float>("2.5", 0.0f), std::pair(2.5f, std::size_t(0)));
    EXPECT_EQ(Read<std::string>("7", std::string("x")), std::pair(std::string("x"), std::size_t(1)));
    EXPECT_EQ(Read<Colour>("1"), std::pair(Colour::Red, std::size_t(0)));

    auto [date, dateIssues] = Read<DateTime>("\"9999-12-31T23:59:59Z\"");
    EXPECT_EQ(FormatIso8601(date), "9999-12-31T23:59:59.000Z");
    EXPECT_EQ(dateIssues, 0u);
    EXPECT_EQ(Read<DateTime>("\"yesterday\"").second, 1u);
    auto [optional, optionalIssues] = Read<std::optional<DateTime>>("\"2024-03-01T12:00:00+01:00\"");
    EXPECT_EQ(optional, ParseIso8601("2024-03-01T11:00:00Z"));
    EXPECT_EQ(optionalIssues, 0u);
}

TEST(JsonReaderTest, ListsAndMapsKeepWhatReadsInOrderAndCountTheRest)
{
    // The list that was read replaces the 9. A null element counts as an issue, unlike a member
    // that is null, so "x" and null make two.
    auto [list, listIssues] = Read<std::vector<int>>("[3, \"x\", 1, null, 2]", {9});
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(listIssues, 2u);
    // A value that is no list at all keeps the old contents and counts once.
    EXPECT_EQ(Read<std::vector<int>>("{}", {9}), std::pair(std::vector<int>{9}, std::size_t(1)));

    auto [texts, textIssues] = Read<OrderedMap<std::string, int>>(R"({"b": 1, "a": "no", "c": 3})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : texts)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(textIssues, 1u);

    auto [numbers, numberIssues] = Read<OrderedMap<std::int32_t, Point>>(
        R"({"12": {"x": 1}, "-3": {"y": 2}, "x1": {}, "4294967296": {}, "7": [1], " 5 ": {"x": 5}})");
    std::vector<int> ids;
    for (const auto& [id, point] : numbers)
        ids.push_back(id);
    // The blanks around " 5 " are accepted, and the entries keep their order in the text instead
    // of being sorted by number.
    EXPECT_EQ(ids, (std::vector<int>{12, -3, 5}));
    EXPECT_EQ(numbers.Find(-3)->y, 2);
    EXPECT_EQ(numberIssues, 3u) << "a key that is no integer, one out of range, a record that is no object";
}

TEST(JsonReaderTest, RecordsReadFromObjectsAndTheirDecodingErrorsPassThrough)
{
    // The bad y is counted once; the record around it adds no issue of its own and keeps its x.
    auto [point, issues] = Read<Point>(R"({"x": 4, "y": "far"})");
    EXPECT_EQ(point.x, 4);
    EXPECT_EQ(point.y, 0);
    EXPECT_EQ(issues, 1u) << "counted from inside the nested record";
    EXPECT_EQ(Read<Point>("[4]").second, 1u);
    EXPECT_EQ(Read<std::optional<Point>>("{\"x\":1}").first->x, 1);

    Json object = {{"m", {{"$type", "bad"}}}};
    Strict strict;
    EXPECT_THROW(ReadMember(object, "m", strict), CodecError);
    std::vector<Strict> list;
    // The first element reads well, so the error comes from the second: the list must let it
    // through instead of skipping the element.
    Json listObject = {{"m", Json::array({{{"value", 1}}, {{"$type", "bad"}}})}};
    EXPECT_THROW(ReadMember(listObject, "m", list), CodecError);
}

} // namespace
} // namespace engine::test
