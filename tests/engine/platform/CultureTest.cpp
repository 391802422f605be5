/*
 * Formats numbers, dates, month names and upper case in five cultures and compares the results
 * with literal text. Most tests walk a table whose rows pair an input with the expected text, and
 * print the row's input where a failure would otherwise be hard to place. Expected strings spell
 * non-ASCII characters as escapes, since a no-break space looks like a plain one in source. Only
 * the last test changes the current culture, and it sets English again before it ends.
 */
#include "engine/platform/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/codec/Iso8601.h"
#include "support/CapturedLog.h"

namespace {

using engine::Culture;
using testing_support::CapturedLog;

// No-break space, which German, French and Spanish put before the percent sign.
constexpr const char* NBSP = "\u00A0";
// Narrow no-break space, the French group separator.
constexpr const char* NNBSP = "\u202F";

// Dereferences the parse result unchecked, so pass only well-formed ISO 8601 text.
engine::DateTime At(const char* iso)
{
    return *engine::ParseIso8601(iso);
}

TEST(Culture, GroupedNumbersInTheFiveCultures)
{
    struct Case {
        const char* culture;
        const char* n0;      // 1500 as "N0"
        const char* n2;      // 1234567.891 as "N2"
        const char* decimal;
        const char* group;
    };
    const std::string frGroup = NNBSP;
    const Case cases[] = {
        {"en-US", "1,500", "1,234,567.89", ".", ","},
        {"de-DE", "1.500", "1.234.567,89", ",", "."},
        // ICU itself leaves four-digit numbers ungrouped in Spanish; we group them as the others.
        {"es-ES", "1.500", "1.234.567,89", ",", "."},
        {"fr-FR", "1\u202F500", "1\u202F234\u202F567,89", ",", NNBSP},
        {"it-IT", "1.500", "1.234.567,89", ",", "."},
    };
    for (const auto& c : cases) {
        const Culture& culture = Culture::Get(c.culture);
        EXPECT_EQ(culture.Name(), c.culture);
        EXPECT_EQ(culture.FormatNumber(1500, "N0"), c.n0) << c.culture;
        // The same value as a double; integer and floating-point arguments must give the same
        // text.
        EXPECT_EQ(culture.FormatNumber(1500.0, "N0"), c.n0) << c.culture;
        EXPECT_EQ(culture.FormatNumber(1234567.891, "N2"), c.n2) << c.culture;
        EXPECT_EQ(culture.DecimalSeparator(), c.decimal) << c.culture;
        EXPECT_EQ(culture.GroupSeparator(), c.group) << c.culture;
    }
}

TEST(Culture, RoundingIsHalfAwayFromZeroAndZeroHasNoSign)
{
    const Culture& en = Culture::Get("en-US");
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Rounding comes before grouping and before the sign: 999.96 becomes 1000.0 and only then
    // gains its comma, and -0.4 becomes 0 and loses its minus. "P" multiplies by 100 first, so
    // 0.125 is 12.5 and rounds to 13%. "N" without a digit count means two decimals, and "F" never
    // groups.
    const Case cases[] = {
        {2.5, "N0", "3"},
        {3.5, "N0", "4"},
        {-2.5, "N0", "-3"},
        {0.125, "N2", "0.13"},
        {1.005, "N2", "1.01"}, // the decimal the text shows, not the binary value below it
        {-0.4, "N0", "0"},
        {-0.0, "N1", "0.0"},
        {999.96, "N1", "1,000.0"},
        {-1234.5, "N1", "-1,234.5"},
        {1234.5678, "N", "1,234.57"},
        {0.1234, "P2", "12.34%"},
        {0.125, "P0", "13%"},
        {12.0, "P0", "1,200%"},
        {1234.5, "F1", "1234.5"},
        {std::nan(""), "N2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "N0", "-\u221E"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(en.FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;

    EXPECT_EQ(Culture::Get("de-DE").FormatNumber(0.12, "P0"), std::string("12") + NBSP + "%");
    EXPECT_EQ(Culture::Get("fr-FR").FormatNumber(0.1234, "P2"), std::string("12,34") + NBSP + "%");
    EXPECT_EQ(Culture::Get("es-ES").FormatNumber(0.12, "P0"), std::string("12") + NBSP + "%");
    // Italian, like English, puts no space before the percent sign.
    EXPECT_EQ(Culture::Get("it-IT").FormatNumber(0.12, "P0"), "12%");
    EXPECT_EQ(en.FormatNumber(-1234567890123LL, "N0"), "-1,234,567,890,123");
    // The largest 64-bit unsigned value. A double holds about 16 significant digits, so integers
    // must not be converted to one on the way.
    EXPECT_EQ(en.FormatNumber(18446744073709551615ULL, "N0"), "18,446,744,073,709,551,615");
    // An unknown format letter and a negative digit count are both errors; neither falls back to a
    // default format.
    EXPECT_THROW(en.FormatNumber(1.0, "X"), std::invalid_argument);
    EXPECT_THROW(en.FormatNumber(1.0, "N-1"), std::invalid_argument);
}

TEST(Culture, GeneralFormatIsTheShortestRoundTripWithoutGrouping)
{
    const Culture& en = Culture::Get("en-US");
    const Culture& de = Culture::Get("de-DE");
    struct Case {
        double value;
        const char* en;
        const char* de;
    };
    // Plain digits are used from 0.0001 up to just below 1E+15, and exponent form outside that
    // range, with a sign and at least two exponent digits. 0.30000000000000004 needs all 17 digits
    // to read back as the same double, while 0.1 needs just one. Only the decimal separator
    // differs between the two cultures.
    const Case cases[] = {
        {0.1, "0.1", "0,1"},
        {1234567.25, "1234567.25", "1234567,25"},
        {-2.5, "-2.5", "-2,5"},
        {100, "100", "100"},
        {123456789012345.6, "123456789012345.6", "123456789012345,6"},
        {1e15, "1E+15", "1E+15"},
        {1.5e300, "1.5E+300", "1,5E+300"},
        {0.0001, "0.0001", "0,0001"},
        {0.00001, "1E-05", "1E-05"},
        {-1.25e-7, "-1.25E-07", "-1,25E-07"},
        {0.30000000000000004, "0.30000000000000004", "0,30000000000000004"},
        {-0.0, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(en.FormatNumber(c.value, "G"), c.en);
        EXPECT_EQ(de.FormatNumber(c.value, "G"), c.de);
    }
    EXPECT_EQ(en.FormatNumber(-42, "G"), "-42");
    // `FormatFixed` fills up with zeros to the asked number of decimals and doesn't group: 12345.5
    // without decimals is 12346, not 12.346.
    EXPECT_EQ(de.FormatFixed(4.1, 2), "4,10");
    EXPECT_EQ(de.FormatFixed(12345.5, 0), "12346");
}

TEST(Culture, DateAndTimeFormsOfEachCulture)
{
    const auto afternoon = At("2024-03-01T14:05:09Z");
    // A one-digit hour shows which cultures pad it: German, French and Italian write 09:05,
    // Spanish 9:05.
    const auto morning = At("2024-03-01T09:05:09Z");
    using Style = Culture::DateStyle;
    struct Case {
        const char* culture;
        const char* shortDate;
        const char* longDate;
        const char* shortTime;
        const char* longTime;
        const char* morningShortTime;
    };
    const Case cases[] = {
        {"en-US", "3/1/2024", "Friday, March 1, 2024", "2:05 PM", "2:05:09 PM", "9:05 AM"},
        {"de-DE", "01.03.2024", "Freitag, 1. M\u00E4rz 2024", "14:05", "14:05:09", "09:05"},
        {"es-ES", "01/03/2024", "viernes, 1 de marzo de 2024", "14:05", "14:05:09", "9:05"},
        {"fr-FR", "01/03/2024", "vendredi 1 mars 2024", "14:05", "14:05:09", "09:05"},
        {"it-IT", "01/03/2024", "venerd\u00EC 1 marzo 2024", "14:05", "14:05:09", "09:05"},
    };
    // Asked for explicitly, so that the results don't depend on the time zone of the machine
    // running the tests.
    const auto utc = engine::TimeZoneChoice::Utc;
    for (const auto& c : cases) {
        const Culture& culture = Culture::Get(c.culture);
        EXPECT_EQ(culture.FormatDate(afternoon, Style::ShortDate, utc), c.shortDate);
        EXPECT_EQ(culture.FormatDate(afternoon, Style::LongDate, utc), c.longDate);
        EXPECT_EQ(culture.FormatDate(afternoon, Style::ShortTime, utc), c.shortTime);
        EXPECT_EQ(culture.FormatDate(afternoon, Style::LongTime, utc), c.longTime);
        EXPECT_EQ(culture.FormatDate(morning, Style::ShortTime, utc), c.morningShortTime);
        // General is the short date and the short time joined by one space.
        EXPECT_EQ(culture.FormatDate(afternoon, Style::General, utc), std::string(c.shortDate) + " " + c.shortTime);
    }
    // The first and last years with four digits. Year 1 is padded to 0001, while day and month
    // stay unpadded.
    EXPECT_EQ(Culture::Get("en-US").FormatDate(At("0001-01-01T00:00:00Z"), Style::ShortDate, utc), "1/1/0001");
    EXPECT_EQ(Culture::Get("en-US").FormatDate(At("9999-12-31T23:59:59Z"), Style::ShortDate, utc), "12/31/9999");
}

TEST(Culture, CustomPatternsAndMonthNames)
{
    const auto t = At("2024-03-07T08:04:05.123Z");
    const auto utc = engine::TimeZoneChoice::Utc;
    const Culture& en = Culture::Get("en-US");
    const Culture& de = Culture::Get("de-DE");
    EXPECT_EQ(de.FormatDate(t, "HH:mm", utc), "08:04");
    EXPECT_EQ(en.FormatDate(t, "dd.MM.yyyy", utc), "07.03.2024");
    EXPECT_EQ(en.FormatDate(t, "dd/MM/yy", utc), "07/03/24");
    // A "." in a pattern is copied as it stands, but "/" is replaced: the same pattern gives
    // slashes in English and dots in German.
    EXPECT_EQ(de.FormatDate(t, "dd/MM/yyyy", utc), "07.03.2024") << "\"/\" is the culture's date separator";
    // The quotes keep the t of "at" from being read as part of the AM/PM field.
    EXPECT_EQ(en.FormatDate(t, "ddd, MMM d 'at' h:mm tt", utc), "Thu, Mar 7 at 8:04 AM");
    EXPECT_EQ(de.FormatDate(t, "dddd, d. MMMM", utc), "Donnerstag, 7. M\u00E4rz");
    EXPECT_EQ(en.FormatDate(t, "HH:mm:ss.fff", utc), "08:04:05.123");
    // Double quotes work like single ones, and a backslash makes just the next character literal:
    // d gives 7, then \h gives a plain h instead of the hour.
    EXPECT_EQ(en.FormatDate(t, "\"day\" d\\h", utc), "day 7h");

    EXPECT_EQ(en.MonthName(3), "March");
    EXPECT_EQ(en.MonthName(12, Culture::MonthForm::Abbreviated), "Dec");
    EXPECT_EQ(de.MonthName(3), "M\u00E4rz");
    EXPECT_EQ(Culture::Get("fr-FR").MonthName(2), "f\u00E9vrier");
    EXPECT_EQ(Culture::Get("es-ES").MonthName(5), "mayo");
    EXPECT_EQ(Culture::Get("it-IT").MonthName(6, Culture::MonthForm::Abbreviated), "giu");
    // Months count from 1, so 0 is out of range just as 13 is.
    EXPECT_THROW(en.MonthName(0), std::out_of_range);
    EXPECT_THROW(en.MonthName(13), std::out_of_range);
}

TEST(Culture, UpperCaseAndSortOrder)
{
    const Culture& de = Culture::Get("de-DE");
    // One letter becomes two, so upper case can't be made character by character in place.
    EXPECT_EQ(de.ToUpper("Stra\u00DFe"), "STRASSE");
    EXPECT_EQ(Culture::Get("fr-FR").ToUpper("\u00E9t\u00E9"), "\u00C9T\u00C9");
    // 0xFF can't occur in UTF-8. It becomes U+FFFD and the text around it is still converted. The
    // literal is split because b would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(de.ToUpper("a\xFF" "b"), "A\uFFFDB");
    EXPECT_LT(de.Compare("\u00C4pfel", "Birne"), 0) << "Ä sorts with A, not after Z";
    // Case decides only between otherwise equal words, with lower case first.
    EXPECT_LT(de.Compare("apfel", "Apfel"), 0);
    EXPECT_EQ(de.Compare("Apfel", "Apfel"), 0);
    // In Spanish this is a letter of its own that follows n.
    EXPECT_GT(Culture::Get("es-ES").Compare("\u00F1", "n"), 0);
}

TEST(Culture, UnknownNamesFallBackToEnglishAndCurrentIsSettable)
{
    // Must exist before the lookup below, whose single warning it counts.
    CapturedLog log;
    EXPECT_EQ(Culture::Get("pt-BR").Name(), "en-US");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // Compares addresses: names are matched without regard to case, and both spellings lead to the
    // same shared object.
    EXPECT_EQ(&Culture::Get("DE-de"), &Culture::Get("de-DE"));
    EXPECT_EQ(Culture::Get("it-IT").TwoLetterLanguage(), "it");

    EXPECT_EQ(Culture::Current().Name(), "en-US");
    Culture::SetCurrent(Culture::Get("fr-FR"));
    EXPECT_EQ(Culture::Current().Name(), "fr-FR");
    // The current culture is shared by the whole process, so later tests would otherwise start in
    // French.
    Culture::SetCurrent(Culture::Get("en-US"));
}

} // namespace
