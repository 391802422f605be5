// The date and time half of Culture.

#include <stdexcept>

#include <fmt/format.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include "engine/platform/CultureImpl.h"

namespace engine {
namespace {

// One culture's row, found by name in SetUpDates. The patterns must keep the order of the first
// four DateStyle values, because FormatDate uses the style as an index.
struct DateData {
    std::string_view name;
    std::string_view dateSeparator;
    std::array<std::string_view, 4> patterns; // ICU syntax: ShortDate, LongDate, ShortTime, LongTime
};

// The usual patterns of each culture, written in ICU's letters ("a" is the AM/PM marker, "EEEE"
// the weekday). The time patterns use a plain blank before the marker, as the game shows it.
constexpr std::array<DateData, 5> DATE_DATA = {{
    {"de-DE", ".", {"dd.MM.yyyy", "EEEE, d. MMMM yyyy", "HH:mm", "HH:mm:ss"}},
    {"en-US", "/", {"M/d/yyyy", "EEEE, MMMM d, yyyy", "h:mm a", "h:mm:ss a"}},
    {"es-ES", "/", {"dd/MM/yyyy", "EEEE, d 'de' MMMM 'de' yyyy", "H:mm", "H:mm:ss"}},
    {"fr-FR", "/", {"dd/MM/yyyy", "EEEE d MMMM yyyy", "HH:mm", "HH:mm:ss"}},
    {"it-IT", "/", {"dd/MM/yyyy", "EEEE d MMMM yyyy", "HH:mm", "HH:mm:ss"}},
}};

// Earlier than any date the game shows: makes ICU's calendar Gregorian all the way back instead
// of switching to the Julian calendar before October 1582.
constexpr double PROLEPTIC_CHANGE = -1.8e17;

std::unique_ptr<icu::SimpleDateFormat> MakeDateFormat(const icu::Locale& locale, const std::string& pattern,
    TimeZoneChoice zone)
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone it is given. getGMT returns an object shared inside
    // ICU, so it must be cloned, while createDefault already returns a new one.
    icu::TimeZone* timeZone = zone == TimeZoneChoice::Utc ? icu::TimeZone::getGMT()->clone() : icu::TimeZone::createDefault();
    auto calendar = std::make_unique<icu::GregorianCalendar>(timeZone, locale, status);
    calendar->setGregorianChange(PROLEPTIC_CHANGE, status);
    auto format = std::make_unique<icu::SimpleDateFormat>(FromUtf8(pattern), locale, status);
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("date pattern \"{}\" not usable: {}", pattern, u_errorName(status)));
    // The format owns the calendar from here on. Releasing it only after the check lets the
    // unique_ptr free it when the throw above is taken.
    format->adoptCalendar(calendar.release());
    return format;
}

std::string Format(icu::SimpleDateFormat& format, DateTime instant)
{
    // ICU counts milliseconds since 1970 as a double, so the ticks are divided by 1000 and
    // fractions are kept: 1500 ticks become 1.5.
    const double ms = static_cast<double>(instant.time_since_epoch().count()) / 1000.0;
    icu::UnicodeString text;
    format.format(ms, text);
    return ToUtf8(text);
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Text that must come out as it is: ICU reserves ASCII letters and the single quote.
void AppendLiteral(std::string& out, std::string_view text)
{
    // Text without letters or quotes passes through bare, so "." stays "."; "de" becomes "'de'".
    // Inside the quotes a single quote is written twice.
    bool needsQuotes = false;
    for (char c : text)
        needsQuotes = needsQuotes || IsAsciiLetter(c) || c == '\'';
    if (!needsQuotes) {
        out += text;
        return;
    }
    out += '\'';
    for (char c : text) {
        if (c == '\'')
            out += "''";
        else
            out += c;
    }
    out += '\'';
}

// Translates a custom pattern to ICU's letters one run of equal characters at a time: "ddd d.MM"
// becomes "EEE d.MM". Characters with no meaning of their own go through AppendLiteral, so that
// ICU does not take a letter among them for a field.
std::string IcuPattern(std::string_view pattern, std::string_view dateSeparator)
{
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        auto repeat = [](char letter, std::size_t count) { return std::string(count, letter); };
        switch (c) {
        // One or two letters are the day of the month, three or more the weekday, which ICU writes
        // with E.
        case 'd': out += run == 1 ? "d" : run == 2 ? "dd" : run == 3 ? "EEE" : "EEEE"; break;
        // Capped at four because five M's ask ICU for the one-letter month name.
        case 'M': out += repeat('M', std::min<std::size_t>(run, 4)); break;
        // A single "y" is widened, since ICU would write the full year for it.
        case 'y': out += run <= 2 ? "yy" : repeat('y', run); break;
        case 'H':
        case 'h':
        case 'm':
        case 's': out += repeat(c, std::min<std::size_t>(run, 2)); break;
        case 'f':
        case 'F': out += repeat('S', std::min<std::size_t>(run, 7)); break;
        case 't': out += "a"; break;
        case 'g': out += "G"; break;
        case 'z': out += run == 1 ? "X" : run == 2 ? "XX" : "xxx"; break;
        case 'K': out += "xxx"; break;
        case '/':
            for (std::size_t k = 0; k < run; ++k)
                AppendLiteral(out, dateSeparator);
            break;
        case '%': break; // marks a lone one-letter pattern; nothing of its own
        case '\'':
        case '"': {
            // Searches for the same kind of quote, so a double quote may enclose single ones. In
            // "d 'de' M" the quote at 2 closes at 5, "de" is copied and reading goes on at 6. With
            // no closing quote the rest of the pattern is literal.
            std::size_t close = pattern.find(c, i + 1);
            std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            AppendLiteral(out, pattern.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? pattern.size() : close + 1;
            // i already stands behind the literal, so the step by run at the end of the loop must
            // be skipped.
            continue;
        }
        case '\\':
            // Takes one backslash at a time, whatever the run length, so a doubled one gives a
            // single backslash. At the very end of the pattern it adds nothing, and the step of
            // two ends the loop.
            if (i + 1 < pattern.size())
                AppendLiteral(out, pattern.substr(i + 1, 1));
            i += 2;
            continue;
        default:
            for (std::size_t k = 0; k < run; ++k)
                AppendLiteral(out, std::string_view(&c, 1));
            break;
        }
        i += run;
    }
    return out;
}

} // namespace

void Culture::Impl::SetUpDates()
{
    // Starts from the en-US row, which stays in force if no name matches.
    const DateData* data = &DATE_DATA[1];
    for (const auto& entry : DATE_DATA) {
        if (entry.name == name)
            data = &entry;
    }
    dateSeparator = std::string(data->dateSeparator);
    for (std::size_t i = 0; i < 4; ++i)
        datePatterns[i] = std::string(data->patterns[i]);
    // The General style has no row of its own; for en-US it comes out as "M/d/yyyy h:mm a".
    datePatterns[4] = datePatterns[0] + " " + datePatterns[2];

    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("ICU has no date names for {}", name));
    // This order fixes the first index of monthNames, which MonthName reads as 0 for full and 1
    // for abbreviated.
    const icu::DateFormatSymbols::DtWidthType widths[] = {icu::DateFormatSymbols::WIDE, icu::DateFormatSymbols::ABBREVIATED};
    for (std::size_t form = 0; form < 2; ++form) {
        int32_t count = 0;
        const icu::UnicodeString* months = symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, widths[form]);
        for (int32_t m = 0; m < count && m < 12; ++m)
            monthNames[form][static_cast<std::size_t>(m)] = ToUtf8(months[m]);
    }
}

std::string Culture::FormatDate(DateTime instant, DateStyle style, TimeZoneChoice zone) const
{
    // Two slots per style, the odd one for UTC: LongTime is 3, so its UTC format is in slot 7.
    const auto index = static_cast<std::size_t>(style) * 2 + (zone == TimeZoneChoice::Utc ? 1 : 0);
    // Covers the formatting as well as the lazy creation, since callers on other threads share the
    // slot.
    std::lock_guard lock(_impl->dateMutex);
    auto& format = _impl->dateFormats[index];
    if (!format)
        format = MakeDateFormat(_impl->locale, _impl->datePatterns[static_cast<std::size_t>(style)], zone);
    return Format(*format, instant);
}

std::string Culture::FormatDate(DateTime instant, std::string_view pattern, TimeZoneChoice zone) const
{
    // Built anew on each call, which costs more than a DateStyle but touches no shared slot and so
    // needs no lock.
    auto format = MakeDateFormat(_impl->locale, IcuPattern(pattern, _impl->dateSeparator), zone);
    return Format(*format, instant);
}

std::string Culture::MonthName(int month, MonthForm form) const
{
    if (month < 1 || month > 12)
        throw std::out_of_range(fmt::format("MonthName: month {}", month));
    // Months count from 1 but the array from 0: March in full is monthNames[0][2].
    return _impl->monthNames[form == MonthForm::Full ? 0 : 1][static_cast<std::size_t>(month - 1)];
}

} // namespace engine
