/*
 * Checks that the map iterates in first-insertion order while still finding entries by key, and
 * that JSON reading and writing keep that order. The first tests use the container alone, with
 * few, many and nearly equal keys; the later ones go through ReadOrderedMap and Dump. Keys
 * flattens a map into its key sequence, so one comparison covers both content and order.
 */
#include "engine/codec/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Json;
using engine::OrderedMap;

template<class K, class V>
std::vector<K> Keys(const OrderedMap<K, V>& map)
{
    std::vector<K> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

TEST(OrderedMap, KeepsFirstInsertionOrderAndFindsByKey)
{
    OrderedMap<std::string, int> map{{"zulu", 1}, {"alpha", 2}, {"mike", 3}};
    map.InsertOrAssign("alpha", 20);
    map.InsertOrAssign("bravo", 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zulu", "alpha", "mike", "bravo"}));
    // Lookups take a view or a literal although the stored keys are std::string.
    ASSERT_NE(map.Find(std::string_view("alpha")), nullptr);
    EXPECT_EQ(*map.Find("alpha"), 20) << "a replaced value keeps its place";
    EXPECT_EQ(map.Find("yankee"), nullptr);
    EXPECT_TRUE(map.Contains("mike"));
    EXPECT_EQ(map.size(), 4u);
}

TEST(OrderedMap, FindsEveryKeyOfALargeMapAndNoOther)
{
    // Ids in steps of 1024 differ only in their high bits; negative ids and a copied map too.
    OrderedMap<std::int32_t, int> ids;
    OrderedMap<std::string, int> names;
    for (int i = 0; i < 5000; ++i) {
        // The sign alternates: 1 gives -1024, 2 gives 2048, 3 gives -3072. The largest magnitude,
        // 4999 * 1024 = 5118976, fits the key type.
        ids.InsertOrAssign((i % 2 ? -1 : 1) * i * 1024, i);
        names.InsertOrAssign("name" + std::to_string(i), i);
    }
    // Key 0 went in first with the value 0. Assigning it again must neither raise the count nor
    // move it from the front.
    ids.InsertOrAssign(0, -1);
    const OrderedMap<std::int32_t, int> copy = ids;
    ASSERT_EQ(copy.size(), 5000u);
    for (int i = 1; i < 5000; ++i) {
        const std::int32_t id = (i % 2 ? -1 : 1) * i * 1024;
        ASSERT_NE(copy.Find(id), nullptr) << id;
        EXPECT_EQ(*copy.Find(id), i);
        // Stored ids are multiples of 1024, so the neighbour was never inserted.
        EXPECT_FALSE(copy.Contains(id + 1));
        EXPECT_EQ(*names.Find("name" + std::to_string(i)), i);
    }
    EXPECT_EQ(*copy.Find(0), -1) << "a replaced value keeps its place";
    EXPECT_EQ(copy.begin()->first, 0);
    EXPECT_FALSE(names.Contains("name5000"));
    // The low 32 bits of 2^42 are zero: a lookup that narrowed the id first would find the stored
    // key 0.
    EXPECT_FALSE(copy.Contains(std::int64_t(1) << 42)) << "beyond the key type there is nothing to find";
    EXPECT_FALSE((OrderedMap<std::string, int>().Contains("")));
}

TEST(OrderedMap, TellsApartTextKeysOfEveryLengthThatDifferInOneByte)
{
    // The keys' hash reads a text in words of eight, four or fewer bytes: every length up to three
    // words, with one byte changed at each place, is a distinct key. Stored keys are copies; the
    // lookups go through views into a longer text, whose next bytes a hash must not read.
    std::string text;
    for (int i = 0; i < 64; ++i)
        text += char('a' + i % 26);
    const std::string_view all(text);
    OrderedMap<std::string, int> map;
    for (std::size_t length = 0; length <= 40; ++length)
        ASSERT_TRUE(map.InsertNew(std::string(all.substr(0, length)), int(length)));
    for (std::size_t length = 0; length <= 40; ++length) {
        SCOPED_TRACE(length);
        ASSERT_NE(map.Find(all.substr(0, length)), nullptr);
        EXPECT_EQ(*map.Find(all.substr(0, length)), int(length));
        for (std::size_t at = 0; at < length; ++at) {
            std::string changed(all.substr(0, length));
            // The text holds only a to z, so '#' makes each pair of length and place a key of its
            // own.
            changed[at] = '#';
            EXPECT_FALSE(map.Contains(changed)) << at;
            EXPECT_TRUE(map.InsertNew(changed, -1)) << at;
        }
    }
    // Lengths 0 to 40 give 41 unchanged keys, and one changed key per byte adds 0 + 1 + ... + 40 =
    // 820: 861 in all.
    EXPECT_EQ(map.size(), 41u + 40u * 41u / 2u);
}

TEST(OrderedMap, TravelsAsAnObjectInMemberOrderWithDecimalIntegerKeys)
{
    // Sorting by number would give -3, 2, 10 and sorting as text -3, 10, 2, so this order tells
    // insertion order from both.
    const Json json = Json::parse(R"({"10": "ten", "2": "two", "-3": "minus three"})");
    OrderedMap<int, std::string> map;
    EXPECT_EQ(engine::ReadOrderedMap(json, map), 0u);
    EXPECT_EQ(Keys(map), (std::vector<int>{10, 2, -3})) << "neither sorted as numbers nor as texts";
    EXPECT_EQ(engine::Dump(Json(map)), R"({"10":"ten","2":"two","-3":"minus three"})");

    OrderedMap<std::string, OrderedMap<std::string, int>> nested;
    engine::ReadOrderedMap(Json::parse(R"({"b": {"y": 1, "x": 2}, "a": {}})"), nested);
    EXPECT_EQ(engine::Dump(Json(nested)), R"({"b":{"y":1,"x":2},"a":{}})");
}

TEST(OrderedMap, LenientReadLeavesOutWhatDoesNotConvert)
{
    struct Case {
        const char* json;
        std::vector<int> keys;
        std::size_t skipped;
    };
    // In the first row "x" is no integer key, and "seven" and null are no int values: three
    // skipped, while 8.5 converts. 2147483648 is one above the largest int. "01" reads as 1, a key
    // already there, and does not count as skipped. A document that is no object counts as one
    // skip.
    const Case cases[] = {
        {R"({"1": 5, "x": 6, "2": "seven", "3": null, "4": 8.5, "5": 9})", {1, 4, 5}, 3},
        {R"({"2147483648": 1, " 7 ": 2})", {7}, 1},
        {R"({"1": 1, "01": 2})", {1}, 0},
        {R"([1, 2])", {}, 1},
        {R"("text")", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The entry 99 must be gone in every case, even when the JSON is no object.
        OrderedMap<int, int> map{{99, 99}};
        EXPECT_EQ(engine::ReadOrderedMap(Json::parse(c.json), map), c.skipped);
        EXPECT_EQ(Keys(map), c.keys) << "the target is replaced, not merged";
    }
    OrderedMap<int, int> map;
    EXPECT_FALSE(engine::json_detail::TryGet(Json::array(), map)) << "nested, a value that is no object does not convert";
}

} // namespace
