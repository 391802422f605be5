/*
 * Checks the ISO 8601 reader and writer against moments built directly with chrono, so that
 * neither is tested by the other. Reading covers accepted forms and refusals, writing covers the
 * number of fraction digits, and the last checks take a moment through Json and back.
 */
#include "engine/codec/Iso8601.h"

#include <gtest/gtest.h>

#include "engine/codec/Json.h"

namespace {

using namespace std::chrono;

// Adds the parts to the day without checking them, so callers must pass a real date.
engine::DateTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, long long us = 0)
{
    return sys_days(year_month_day{year(y), month(mo), day(d)}) + hours(h) + minutes(mi) + seconds(s) + microseconds(us);
}

TEST(Iso8601, ReadsTheUsualFormsAsUtc)
{
    struct Case {
        const char* text;
        engine::DateTime expected;
    };
    // A text without an offset counts as UTC. An offset may change the date: 01:00 at +02 on 1
    // March 2024 is 23:00 on 29 February. Digits past the sixth are cut, not rounded, so .1234567
    // gives 123456 microseconds.
    const Case cases[] = {
        {"2024-03-01T12:00:00Z", Utc(2024, 3, 1, 12)},
        {"2024-03-01T12:00:00", Utc(2024, 3, 1, 12)},
        {"2024-03-01T12:00:00+02:00", Utc(2024, 3, 1, 10)},
        {"2024-03-01T00:30:00-0130", Utc(2024, 3, 1, 2)},
        {"2024-03-01T01:00:00+02", Utc(2024, 2, 29, 23)},
        {"2024-03-01T12:00:00.5Z", Utc(2024, 3, 1, 12, 0, 0, 500000)},
        {"2024-03-01T12:00:00.1234567Z", Utc(2024, 3, 1, 12, 0, 0, 123456)},
        {"2024-03-01T12:00Z", Utc(2024, 3, 1, 12)},
        {"2024-03-01 12:00:00", Utc(2024, 3, 1, 12)},
        {"2024-03-01", Utc(2024, 3, 1)},
        {"9999-12-31T23:59:59.999Z", Utc(9999, 12, 31, 23, 59, 59, 999000)},
        {"0001-01-01T00:00:00Z", Utc(1, 1, 1)},
        {"2024-02-29T00:00:00Z", Utc(2024, 2, 29)},
    };
    for (const auto& c : cases) {
        auto parsed = engine::ParseIso8601(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(Iso8601, RefusesWhatIsNoDateTime)
{
    for (const char* text : {"", "yesterday", "2024-3-1", "2023-02-29", "2024-13-01", "2024-01-32", "0000-01-01",
             "2024-03-01T24:00:00", "2024-03-01T12:60", "2024-03-01T12:00:61", "2024-03-01T12:00:00.Z",
             "2024-03-01T12:00:00ZZ", "2024-03-01T12:00:00+2", "2024-03-01T12:00:00+15:00", "2024-03-01T12",
             "12024-03-01", "2024-03-01X"})
        EXPECT_FALSE(engine::ParseIso8601(text)) << text;
}

TEST(Iso8601, WritesMillisecondsAndMoreOnlyWhenThere)
{
    EXPECT_EQ(engine::FormatIso8601(Utc(2024, 3, 1, 12)), "2024-03-01T12:00:00.000Z");
    EXPECT_EQ(engine::FormatIso8601(Utc(9999, 12, 31, 23, 59, 59, 999000)), "9999-12-31T23:59:59.999Z");
    EXPECT_EQ(engine::FormatIso8601(Utc(1, 1, 1, 0, 0, 0, 5)), "0001-01-01T00:00:00.000005Z");
    // This lies 0.75 seconds before the epoch, so the writer must round down to the whole second
    // and count .250 up from there.
    EXPECT_EQ(engine::FormatIso8601(Utc(1969, 12, 31, 23, 59, 59, 250000)), "1969-12-31T23:59:59.250Z");

    const auto t = Utc(2024, 3, 1, 12, 30, 15, 123000);
    engine::Json json = t;
    EXPECT_EQ(json, "2024-03-01T12:30:15.123Z");
    EXPECT_EQ(json.get<engine::DateTime>(), t);
    // Through Json a bad date throws, whereas ParseIso8601 returns an empty result.
    EXPECT_THROW(engine::Json("no date").get<engine::DateTime>(), engine::CodecError);
    EXPECT_THROW(engine::Json(5).get<engine::DateTime>(), engine::CodecError);
}

} // namespace
