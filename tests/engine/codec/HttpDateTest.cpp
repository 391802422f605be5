/*
 * Reads date texts with ParseHttpDate and compares them with the same moment given in ISO form,
 * then checks that malformed or impossible dates give an empty result. Both sides pass through
 * FormatIso8601, so a mismatch prints as two readable dates.
 */
#include "engine/codec/HttpDate.h"

#include <gtest/gtest.h>

#include "engine/codec/Iso8601.h"

namespace {

TEST(HttpDate, ReadsTheFormsServersSendAsUtc)
{
    // An offset is subtracted to reach UTC: 01:30 at +0200 is 23:30 on the day before, here also
    // in the year before. Two-digit years turn between 29 and 30, giving 2029 and 1930.
    const struct {
        const char* text;
        const char* utc;
    } cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", "1994-11-06T08:49:37Z"},
        {"Sunday, 06-Nov-94 08:49:37 GMT", "1994-11-06T08:49:37Z"},
        {"Sun Nov  6 08:49:37 1994", "1994-11-06T08:49:37Z"},
        {"sun, 06 nov 1994 08:49:37 gmt", "1994-11-06T08:49:37Z"},
        {"  Tue, 29 Feb 2028 23:59:59 UTC ", "2028-02-29T23:59:59Z"},
        {"Thu, 01 Jan 2026 01:30:00 +0200", "2025-12-31T23:30:00Z"},
        {"Thu, 01 Jan 2026 01:30:00 -05:30", "2026-01-01T07:00:00Z"},
        {"06 Nov 1994 08:49 Z", "1994-11-06T08:49:00Z"},
        {"6 November 1994", "1994-11-06T00:00:00Z"},
        {"Sat, 06 Nov 1994 08:49:37 GMT", "1994-11-06T08:49:37Z"}, // the weekday is not checked
        {"01-Jan-29 00:00:00 GMT", "2029-01-01T00:00:00Z"},
        {"01-Jan-30 00:00:00 GMT", "1930-01-01T00:00:00Z"},
        {"2024-03-01T12:00:00Z", "2024-03-01T12:00:00Z"},
        {"2024-03-01T14:00:00+02:00", "2024-03-01T12:00:00Z"},
        {"2024-03-01 12:00:00", "2024-03-01T12:00:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = engine::ParseHttpDate(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(engine::FormatIso8601(*parsed), engine::FormatIso8601(*engine::ParseIso8601(c.utc)));
    }
}

TEST(HttpDate, AnythingElseIsNothing)
{
    // Two of these fail only once the offset is applied: year 1 at +0100 falls into year 0, and
    // 23:00 on the last day of 9999 at -0200 falls into year 10000.
    for (const char* text : {"", "0", "-1", "never", "Sun, 31 Feb 2024 08:49:37 GMT", "Sun, 06 Nov 1994 24:00:00 GMT",
             "Sun, 06 Nov 1994 08:60:00 GMT", "Sun, 06 Nov 1994 08:49:37 EST", "Sun, 06 Nov Dec 1994",
             "Sun, 06 Nov 1994 08:49:37 GMT GMT", "06 Nov 1994 1995", "Nov 1994", "Sun, 06 Nov 1994 08:49:37 +2500",
             "Mon, 01 Jan 0001 00:00:00 +0100", "Fri, 31 Dec 9999 23:00:00 -0200", "06--Nov-1994", "2024-13-01"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(engine::ParseHttpDate(text));
    }
}

} // namespace
