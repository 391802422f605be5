/*
 * Tests Ware, a set of five 32-bit resource amounts: its comparisons, arithmetic, lookup by name,
 * text form and reading from JSON. Most results are compared as whole Ware values, so a single
 * wrong amount fails the check.
 */
#include "models/types/Ware.h"

#include "base/Errors.h"
#include "engine/codec/JsonReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorlApp::models::types {
namespace {

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();

TEST(WareTest, OrderingComparesEveryAmountAndIsNoTotalOrder)
{
    struct Case {
        Ware a, b;
        bool lessOrEqual, greaterOrEqual;
    };
    // When one amount is larger and another smaller, neither <= nor >= holds, so !(a <= b) must
    // not be read as a > b.
    const Case cases[] = {
        {Ware(1, 2, 3, 4, 5), Ware(1, 2, 3, 4, 5), true, true},
        {Ware(100, 0, 0, 0, 1), Ware(50, 0, 0, 0, 2), false, false}, // more money, less beer
        {Ware(1, 0, 0, 0, 0), Ware(1, 0, 0, 1, 0), true, false},
        {Ware(0, 0, 3, 0, 0), Ware(0, 0, 2, 0, 0), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
        EXPECT_EQ(c.a <= c.b, c.lessOrEqual);
        EXPECT_EQ(c.a >= c.b, c.greaterOrEqual);
    }
    EXPECT_EQ(Ware(7), Ware(7, 0, 0, 0, 0));
    EXPECT_NE(Ware(7), Ware(7, 0, 0, 0, 1));
}

TEST(WareTest, ArithmeticWrapsAroundIn32Bits)
{
    EXPECT_EQ(Ware(1, 2, 3, 4, 5) * 3, Ware(3, 6, 9, 12, 15));
    // MAX * 2 is 2^32 - 2, which wraps to -2, and MIN * 2 is -2^32, which wraps to 0.
    EXPECT_EQ(Ware(MAX, MIN, 0, -1, 65536) * 2, Ware(-2, 0, 0, -2, 131072));
    EXPECT_EQ(Ware(0, 0, 0, 65536, 0) * 65536, Ware(0)) << "2^32 wraps to 0";
    EXPECT_EQ(Ware(5, 1, 0, 0, 0) - Ware(7, 0, 0, 0, 3), Ware(-2, 1, 0, 0, -3));
    // MIN - 1 wraps to MAX, and MAX - (-1) wraps to MIN.
    EXPECT_EQ(Ware(MIN, MAX, 0, 0, 0) - Ware(1, -1, 0, 0, 0), Ware(MAX, MIN, 0, 0, 0));
}

TEST(WareTest, AmountsByResourceNameAndTextForm)
{
    const Ware ware(1, 2, 3, 4, 5);
    EXPECT_EQ(ware["money"], 1);
    EXPECT_EQ(ware["whisky"], 2);
    EXPECT_EQ(ware["bubbly"], 3);
    EXPECT_EQ(ware["schnaps"], 4);
    EXPECT_EQ(ware["beer"], 5);
    // Names are matched exactly, so "Money" is refused just like the empty name.
    for (const char* name : {"gold", "", "Money"}) {
        try {
            (void)ware[name];
            ADD_FAILURE() << name;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("resource type ") + name + " invalid");
        }
    }
    EXPECT_EQ(Ware(-1, 0, 20, 0, MAX).ToString(), "money=-1, whisky=0, bubbly=20, schnaps=0, beer=2147483647");
}

TEST(WareTest, ReadsFromJsonWithAbsentOrUnreadableAmountsAsZero)
{
    EXPECT_EQ(engine::Json::parse(R"({"money":5,"beer":2,"gold":9})").get<Ware>(), Ware(5, 0, 0, 0, 2));
    engine::JsonIssues issues;
    // The text "5", the fraction 1.5 and 4294967296 (2^32) each read as 0 and count as one issue,
    // while 3.0 has no fraction to lose and reads as 3.
    Ware ware = engine::Json::parse(R"({"money":"5","whisky":1.5,"bubbly":4294967296,"schnaps":3.0,"beer":null})").get<Ware>();
    EXPECT_EQ(ware, Ware(0, 0, 0, 3, 0));
    EXPECT_EQ(issues.Count(), 3u) << "text, fraction and out-of-range are counted; null is just absent";
}

} // namespace
} // namespace vorlApp::models::types
