/*
 * Turns the date text of an HTTP header into a UTC time point, or nullopt when any part of it does
 * not fit. Text that starts like an ISO date goes to ParseIso8601; the rest is cut into tokens,
 * and each is recognised by its form rather than its place. One loop therefore reads "Sun, 06 Nov
 * 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov 6 08:49:37 1994". Day, month
 * and year are required and no field may come twice; without a time or zone, midnight and UTC
 * apply.
 */
#include "engine/codec/HttpDate.h"

#include <array>
#include <cctype>
#include <vector>

#include "engine/codec/Iso8601.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> MONTHS = {
    "january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november",
    "december"};
constexpr std::array<std::string_view, 7> WEEKDAYS = {
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

int ToNumber(std::string_view digits)
{
    // Callers pass at most four characters already checked by AllDigits, so the value cannot
    // overflow.
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The cast is needed because std::tolower is undefined for negative char values.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The full name, or its first three letters.
template<std::size_t N>
int NameIndex(const std::array<std::string_view, N>& names, std::string_view token)
{
    // Case does not matter, but other abbreviations do: "Sept" is neither the full name nor three
    // letters and gives -1.
    const std::string lower = Lower(token);
    for (std::size_t i = 0; i < N; ++i) {
        if (lower == names[i] || (lower.size() == 3 && names[i].substr(0, 3) == lower))
            return static_cast<int>(i);
    }
    return -1;
}

// "HH:MM" or "HH:MM:SS", one or two digits each.
bool ReadTime(std::string_view token, std::chrono::seconds& out)
{
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t colon = token.find(':', start);
        std::string_view part = token.substr(start, colon == std::string_view::npos ? colon : colon - start);
        // The count test comes first so that a fourth part never writes past the array. Empty
        // parts, as in "12:", fail as well.
        if (count == 3 || part.empty() || part.size() > 2 || !AllDigits(part))
            return false;
        parts[count++] = ToNumber(part);
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    // A leap second such as "23:59:60" is refused.
    if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return false;
    out = std::chrono::hours(parts[0]) + std::chrono::minutes(parts[1]) + std::chrono::seconds(parts[2]);
    return true;
}

// "+HHMM", "-HHMM", "+HH:MM", "+HH".
bool ReadOffset(std::string_view token, std::chrono::minutes& out)
{
    // The token must not be empty and must start with its sign; the caller checks both.
    const int sign = token[0] == '-' ? -1 : 1;
    std::string_view rest = token.substr(1);
    int hours = 0, minutes = 0;
    if (rest.size() == 5 && rest[2] == ':' && AllDigits(rest.substr(0, 2)) && AllDigits(rest.substr(3))) {
        hours = ToNumber(rest.substr(0, 2));
        minutes = ToNumber(rest.substr(3));
    } else if (rest.size() == 4 && AllDigits(rest)) {
        hours = ToNumber(rest.substr(0, 2));
        minutes = ToNumber(rest.substr(2));
    } else if (rest.size() == 2 && AllDigits(rest)) {
        hours = ToNumber(rest);
    } else {
        return false;
    }
    if (hours > 14 || minutes > 59)
        return false;
    // "+05:30" gives 330 minutes and "-0800" gives -480.
    out = std::chrono::minutes(sign * (hours * 60 + minutes));
    return true;
}

// Splits at blanks and commas; a token with an inner "-" ("06-Nov-94") is split there too,
// while a leading sign stays with its offset.
std::vector<std::string_view> Tokens(std::string_view text)
{
    // The views point into the text, which must outlive them.
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ','))
            ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != ',')
            ++i;
        std::string_view word = text.substr(start, i - start);
        if (word.empty())
            continue;
        if (word[0] == '+' || word[0] == '-') {
            tokens.push_back(word);
            continue;
        }
        std::size_t from = 0;
        // Empty pieces are kept on purpose: "06--Nov" yields "06", "" and "Nov", and the parser
        // refuses the empty one.
        for (std::size_t dash = word.find('-'); dash != std::string_view::npos; dash = word.find('-', from)) {
            tokens.push_back(word.substr(from, dash - from));
            from = dash + 1;
        }
        tokens.push_back(word.substr(from));
    }
    return tokens;
}

} // namespace

std::optional<DateTime> ParseHttpDate(std::string_view text)
{
    using namespace std::chrono;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.size() >= 5 && AllDigits(text.substr(0, 4)) && text[4] == '-')
        return ParseIso8601(text);

    // -1 marks a field not yet seen; 0 cannot, since a year written "00" reads as 0.
    int month = -1, day = -1, year = -1;
    bool twoDigitYear = false, zoneSeen = false, timeSeen = false;
    seconds timeOfDay{0};
    minutes offset{0};
    std::size_t index = 0;
    for (std::string_view token : Tokens(text)) {
        const bool first = index++ == 0;
        if (token.empty())
            return std::nullopt; // "06--Nov"
        if (AllDigits(token)) {
            // The first number of one or two digits is the day, so in "06 Nov 94" the 94 becomes
            // the year. Four digits are only ever a year, which may thus also come before the day.
            if (token.size() <= 2 && day < 0) {
                day = ToNumber(token);
            } else if ((token.size() == 4 || token.size() == 2) && year < 0) {
                year = ToNumber(token);
                twoDigitYear = token.size() == 2;
            } else {
                return std::nullopt;
            }
        } else if (token[0] == '+' || token[0] == '-') {
            // Signed tokens are tested before the colon test below, or "+05:30" would be read as a
            // time. Named zones share zoneSeen, so "GMT +0200" is refused.
            if (zoneSeen || !ReadOffset(token, offset))
                return std::nullopt;
            zoneSeen = true;
        } else if (token.find(':') != std::string_view::npos) {
            if (timeSeen || !ReadTime(token, timeOfDay))
                return std::nullopt;
            timeSeen = true;
        } else if (const std::string zone = Lower(token);
                   zone == "gmt" || zone == "ut" || zone == "utc" || zone == "z") {
            if (zoneSeen)
                return std::nullopt;
            zoneSeen = true;
        } else if (int m = NameIndex(MONTHS, token); m >= 0 && month < 0) {
            month = m + 1;
        } else if (!(first && NameIndex(WEEKDAYS, token) >= 0)) {
            // A weekday passes only as the first token and is not compared with the date. A second
            // month name also ends here.
            return std::nullopt;
        }
    }
    if (month < 0 || day < 0 || year < 0)
        return std::nullopt;
    // 94 becomes 1994, 29 becomes 2029 and 30 becomes 1930; a year written with four digits is
    // left alone.
    if (twoDigitYear)
        year += year < 30 ? 2000 : 1900;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days such as 30 February, but chrono accepts year 0, hence the separate test.
    if (year < 1 || !date.ok())
        return std::nullopt;
    // Local time is ahead of UTC by the offset, so it is subtracted: 00:30 +0100 becomes 23:30 on
    // the day before.
    const DateTime result = sys_days(date) + timeOfDay - offset;
    // A zone offset can carry the first or last day of the calendar out of it.
    if (result < sys_days(std::chrono::year(1) / 1 / 1) || result >= sys_days(std::chrono::year(10000) / 1 / 1))
        return std::nullopt;
    return result;
}

} // namespace engine
