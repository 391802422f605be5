/*
 * Converts between ISO 8601 text and UTC instants. The parser walks the text once from left to
 * right with a shared position that the two helpers advance, adding date, time of day and fraction
 * to one running instant and applying the zone offset last. It may stop successfully after the
 * date, the time or the fraction, but text left over at the end makes it return nothing. The
 * formatter writes a form that the parser reads back.
 */
#include "engine/codec/Iso8601.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& out)
{
    if (pos + count > text.size())
        return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // Position and output change only after all the digits have matched, so a failed read leaves
    // both as they were.
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

std::optional<DateTime> ParseIso8601(std::string_view text)
{
    using namespace std::chrono;
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month)
        || !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
        return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days the calendar lacks, such as 2023-02-29, but accepts year 0, hence the
    // separate test.
    if (year < 1 || !date.ok())
        return std::nullopt;
    DateTime result = sys_days(date);
    if (pos == text.size())
        return result;

    if (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')
        return std::nullopt;
    ++pos;
    int hour = 0, minute = 0, second = 0;
    if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute))
        return std::nullopt;
    // Seconds may be absent ("12:00"), but a colon commits the text to two digits.
    if (Expect(text, pos, ':') && !Digits(text, pos, 2, second))
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    result += hours(hour) + minutes(minute) + seconds(second);

    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        std::size_t start = pos;
        long long micros = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits after the sixth are consumed without being counted, which also keeps micros
            // from overflowing.
            if (pos - start < 6)
                micros = micros * 10 + (text[pos] - '0');
            ++pos;
        }
        if (pos == start)
            return std::nullopt;
        // Scales short fractions up to microseconds: ".5" gives 5, then 500000.
        for (std::size_t n = pos - start; n < 6; ++n)
            micros *= 10;
        result += microseconds(micros);
    }

    if (pos == text.size())
        return result;
    if ((text[pos] == 'Z' || text[pos] == 'z') && pos + 1 == text.size())
        return result;
    if (text[pos] != '+' && text[pos] != '-')
        return std::nullopt;
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int offsetHours = 0, offsetMinutes = 0;
    if (!Digits(text, pos, 2, offsetHours))
        return std::nullopt;
    if (pos < text.size()) {
        // The result is ignored because the colon is optional: "+0230" and "+02:30" read alike.
        Expect(text, pos, ':');
        if (!Digits(text, pos, 2, offsetMinutes))
            return std::nullopt;
    }
    if (pos != text.size() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00, and 12:00-01:30 becomes
    // 13:30.
    return result - sign * (hours(offsetHours) + minutes(offsetMinutes));
}

std::string FormatIso8601(DateTime instant)
{
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day stays non-negative even before 1970.
    const auto day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss<microseconds> time(instant - day);
    const long long micros = time.subseconds().count();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count(), micros / 1000);
    if (micros % 1000 != 0)
        text += fmt::format("{:03}", micros % 1000);
    return text + "Z";
}

} // namespace engine
