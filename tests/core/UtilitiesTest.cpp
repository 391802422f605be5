/*
 * Checks the helpers that turn times, amounts and dates into short texts, that judge email
 * addresses, and that unpack and copy data. The texts depend on the current culture and on the
 * loaded localization, so the fixture resets static state around each test and loads a small set
 * of texts first. Two helpers are also held against a second calculation: short numbers against
 * integer arithmetic, and the rewritten email pattern against the conditional one, both run by
 * PCRE2.
 */
#include "core/Utilities.h"

#include <gtest/gtest.h>

#include <sstream>

// Must come before the include: it makes generic names such as pcre2_compile stand for the 8-bit
// functions, which take UTF-8 bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/codec/Gzip.h"
#include "engine/codec/Iso8601.h"
#include "engine/platform/Culture.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "support/Statics.h"

namespace {

using vorlApp::core::Utilities;
using vorlApp::models::Localization;
using vorlApp::models::Models;

// The texts these tests read, in the current culture of each test.
class UtilitiesTest : public testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetStatics();
        Models::Apply({.i18n = std::make_shared<Localization>(
                           Localization::Texts{{"shortNum_thousand", "k"}, {"shortNum_million", "M"},
                               {"shortNum_billion", "B"}, {"today", "Today"}, {"yesterday", "Yesterday"}},
                           1)},
            Models::ApplyOrder::Answer);
    }
    void TearDown() override { testing_support::ResetStatics(); }
};

TEST_F(UtilitiesTest, FormatTime)
{
    using namespace std::chrono;
    struct Case {
        engine::TimeSpan span;
        const char* text;
    };
    // The two largest fitting units are shown and the rest is cut off: 2 h 5 min 59 s gives "02h
    // 05m". From 100 days on the hours are dropped as well, and a negative span counts as zero.
    const Case cases[] = {
        {days(100), "100d"},
        {days(250) + hours(3), "250d"},
        {days(99) + hours(23) + minutes(59), "99d 23h"},
        {days(3) + hours(4), "03d 04h"},
        {days(1), "01d 00h"},
        {hours(1), "01h 00m"},
        {hours(2) + minutes(5) + seconds(59), "02h 05m"},
        {minutes(59) + seconds(59), "59m 59s"},
        {minutes(5) + seconds(9), "05m 09s"},
        {milliseconds(999), "00m 00s"},
        {engine::TimeSpan::zero(), "00m 00s"},
        {-hours(5), "00m 00s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::FormatTime(c.span), c.text) << c.span.count();

    struct SecondsCase {
        double seconds;
        const char* text;
    };
    // Seconds are rounded to milliseconds before the cut: 59.9994 becomes 59.999 and shows 59 s.
    // The days of the 1e300 case are what a signed 64-bit count of microseconds can hold.
    const SecondsCase secondCases[] = {
        {59.9996, "01m 00s"}, // rounded to 60.000 first
        {59.9994, "00m 59s"},
        {309, "05m 09s"},
        {0, "00m 00s"},
        {-3, "00m 00s"},
        {std::nan(""), "00m 00s"},
        {1e300, "106751991d"}, // the longest span there is, not a crash
    };
    for (const auto& c : secondCases)
        EXPECT_EQ(Utilities::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(UtilitiesTest, ShortNumCutsDownAndNeverShowsMoreThanThereIs)
{
    struct Case {
        double num;
        bool isSigned;
        const char* text;
    };
    // Below 10 units there are two decimals, below 100 one, from there on none. Digits are cut
    // towards the lower number, so 56789 gives 56.7 but -56789 gives -56.8. The unit is chosen
    // before the cut: -9999 becomes -10.00k and -999999999 stays in millions as -1000M. Amounts
    // under a thousand are rounded instead, so 999.6 shows as 1,000.
    const Case cases[] = {
        {999, true, "+999"},
        {999, false, "999"},
        {0, true, "0"},
        {-5, true, "-5"},
        {999.6, false, "1,000"},
        {1000, false, "1.00k"},
        {4100, false, "4.10k"}, // 4.1 is 4.0999... in binary
        {4100, true, "+4.10k"},
        {19999, false, "19.9k"},
        {123456, false, "123k"},
        {56789, true, "+56.7k"},
        {-56789, true, "-56.8k"},
        {-1234, false, "-1.24k"},
        {-4100, false, "-4.10k"},
        {-9999, false, "-10.00k"},
        {999999, false, "999k"},
        {1234567, false, "1.23M"},
        {4100000, false, "4.10M"},
        {-999999999, false, "-1000M"},
        {2.5e9, false, "2.50B"},
        {1e15, false, "1000000B"},
        {1.1e9, false, "1.10B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::ShortNum(c.num, c.isSigned), c.text) << c.num;
}

TEST_F(UtilitiesTest, ShortNumMatchesExactArithmeticForEveryThousandsAmount)
{
    // The figure computed on integers, as the cut-down means it: floor for positive amounts,
    // away from zero for negative ones.
    auto expected = [](long n) {
        // For -12345 the magnitude has one decimal and a unit of 100: 123 units with 45 left over,
        // raised to 124 because the amount is negative, which reads -12.4k.
        const long magnitude = n < 0 ? -n : n;
        const int decimals = magnitude < 10000 ? 2 : magnitude < 100000 ? 1 : 0;
        const long unit = decimals == 2 ? 10 : decimals == 1 ? 100 : 1000;
        long units = magnitude / unit;
        if (n < 0 && magnitude % unit != 0)
            ++units;
        const long scale = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
        std::string text = std::to_string(units / scale);
        if (decimals > 0) {
            // Puts back leading zeros: 1050 is 105 units of 10, whose remainder 5 must read "05"
            // to give 1.05k.
            std::string fraction = std::to_string(units % scale);
            text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
        }
        return (n < 0 ? "-" : "") + text + "k";
    };
    int mismatches = 0;
    // Steps by 1 up to 100,000 and by 7 above, where the text changes only once per thousand. The
    // loop gives up after about five mismatches to keep a failure readable.
    for (long n = 1000; n < 1000000 && mismatches < 5; n += (n < 100000 ? 1 : 7)) {
        for (long signedN : {n, -n}) {
            const std::string got = Utilities::ShortNum(static_cast<double>(signedN), false);
            if (got != expected(signedN)) {
                ADD_FAILURE() << signedN << ": " << got << " instead of " << expected(signedN);
                ++mismatches;
            }
        }
    }
}

TEST_F(UtilitiesTest, ShortNumWritesTheCulturesDecimalSeparator)
{
    const std::pair<const char*, const char*> cultures[] = {
        {"en-US", "1.23k"}, {"de-DE", "1,23k"}, {"es-ES", "1,23k"}, {"fr-FR", "1,23k"}, {"it-IT", "1,23k"}};
    for (const auto& [name, text] : cultures) {
        engine::Culture::SetCurrent(engine::Culture::Get(name));
        EXPECT_EQ(Utilities::ShortNum(1234, false), text) << name;
    }
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    // Not shortened, so the rounded value is written with the culture's group separator, a point
    // in German.
    EXPECT_EQ(Utilities::ShortNum(-999.6, false), "-1.000");

    // The texts are gone but the culture is still German, hence the comma in front of the key.
    Models::ResetForTests();
    EXPECT_EQ(Utilities::ShortNum(1234567, false), "1,23#shortNum_million") << "a missing text shows its key";
}

TEST_F(UtilitiesTest, NaturalTimeNamesTodayAndYesterday)
{
    // A fixed zone keeps the result independent of the machine's time zone.
    const auto utc = engine::TimeZoneChoice::Utc;
    const auto now = *engine::ParseIso8601("2024-03-01T00:30:00Z");
    EXPECT_EQ(Utilities::GetNaturalTime(*engine::ParseIso8601("2024-03-01T00:05:00Z"), now, utc), "Today 12:05 AM");
    // Calendar days decide, not elapsed hours: this is only 31 minutes before now and already
    // counts as yesterday.
    EXPECT_EQ(Utilities::GetNaturalTime(*engine::ParseIso8601("2024-02-29T23:59:00Z"), now, utc), "Yesterday 11:59 PM");
    EXPECT_EQ(Utilities::GetNaturalTime(*engine::ParseIso8601("2024-02-28T23:59:00Z"), now, utc), "2/28/2024 11:59 PM");
    EXPECT_EQ(Utilities::GetNaturalTime(*engine::ParseIso8601("2024-03-02T08:00:00Z"), now, utc), "3/2/2024 8:00 AM");

    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    EXPECT_EQ(Utilities::GetNaturalTime(*engine::ParseIso8601("2024-02-20T14:05:00Z"), now, utc), "20.02.2024 14:05");
}

// The game's pattern in the dialect it was written in, spelled for PCRE2: a conditional's bare
// condition is a look-ahead, and \w is that dialect's word class.
std::string ReferencePattern()
{
    std::string pattern = Utilities::VALID_EMAIL_REGEX;
    auto replace = [&](std::string_view from, std::string_view to) {
        // Goes on behind the inserted text, so a replacement is never searched again.
        for (std::size_t pos = 0; (pos = pattern.find(from, pos)) != std::string::npos; pos += to.size())
            pattern.replace(pos, from.size(), to);
    };
    replace("(?(\"", "(?(?=\"");
    replace("(?(\\[", "(?(?=\\[");
    // Written without brackets, so it means "one of these" only where \w stands inside a character
    // class; elsewhere it would ask for four characters in a row.
    replace("\\w", "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}");
    return pattern;
}

bool Matches(const std::string& pattern, std::string_view subject)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    // UTF and UCP make the pattern work on Unicode characters instead of bytes, and CASELESS lets
    // its a-z accept capitals.
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
        PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
    EXPECT_NE(code, nullptr) << "at " << offset;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    const int result =
        pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, data, nullptr);
    pcre2_match_data_free(data);
    pcre2_code_free(code);
    // PCRE2 reports a missing match and its errors alike as negative numbers, so an error counts
    // as no match here.
    return result >= 0;
}

TEST_F(UtilitiesTest, EmailCheckAcceptsExactlyWhatTheConditionalPatternAccepts)
{
    const std::string rewritten = Utilities::VALID_EMAIL_REGEX_REWRITTEN;
    // This look-behind refuses a closing quote that follows a backslash, as in the "ends with
    // backslash" case below.
    EXPECT_NE(rewritten.find(R"((?<!\\))"), std::string::npos) << "the look-behind is kept as it is";
    EXPECT_NE(rewritten.find(R"((?<=[0-9a-z])@)"), std::string::npos);
    EXPECT_EQ(rewritten.find("(?("), std::string::npos) << "no conditional group is left";

    const std::string reference = ReferencePattern();
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"player@example.com", true},
        {"Player.Name@Example.COM", true},
        {"first.last+tag@mail.example.org", true},
        {"a@b.cc", true},
        {"a_b-c@sub-domain.example.co", true},
        {"o'neil@example.ie", true},
        {"x!#$%&'*+/=?^`{}|~y@example.com", true},
        {"\"quoted name\"@example.com", true},
        {"\"a\\\"b\"@example.com", true},
        {"\"ends with backslash\\\"@example.com", false},
        {"\"\"@example.com", false},
        {"user@[192.168.0.1]", true},
        {"user@[1.2.3]", false},
        {"user@[1234.1.1.1]", false},
        {"user@example", false},
        {"user@example.c", false},
        {"user@example.c-m", true},
        {"user@example.-com", false},
        {"user@example.com-", false},
        {"user@-example.com", false},
        {"user@exa_mple.com", true},
        {"user@example..com", false},
        {".user@example.com", false},
        {"user.@example.com", false},
        {"us..er@example.com", false},
        {"user@@example.com", false},
        {"user example@example.com", false},
        {"userexample.com", false},
        {"m\u00FCller@example.de", true},
        {"j\u00FCrgen@b\u00FCcher.de", true},
        {"e\u0301te@example.fr", true},            // a combining mark inside the name
        {"ren\u00E9@example.fr", false},           // the name must end in a-z or a digit
        {"a\u00B2b@example.com", false},            // a superscript digit is no word character
        {"user@example.abcdefghijklmnopqrstuvwxy", false}, // last label longer than 24
        {"user@example.abcdefghijklmnopqrstuvwx", true},
        {"user@example.com\n", true},               // "$" also matches before a final line break
        {"user@example.com\n\n", false},
        {"USER@EXAMPLE.COM", true},
    };
    for (const auto& c : cases) {
        // Both patterns run in the same engine first, so a difference here points at the
        // rewriting; the next check covers IsValidEmail as a whole.
        EXPECT_EQ(Matches(reference, c.address), Matches(rewritten, c.address)) << c.address;
        EXPECT_EQ(Utilities::IsValidEmail(c.address), c.valid) << c.address;
    }
}

TEST_F(UtilitiesTest, EmailLengthRuleAndTheShouldValidateHint)
{
    const std::string domain = "@example.com"; // 12 characters
    const std::string local52(52, 'a');
    EXPECT_TRUE(Utilities::IsValidEmail(local52 + domain));                   // 64
    EXPECT_FALSE(Utilities::IsValidEmail(local52 + "a" + domain));            // 65, though the pattern matches
    // Shows that the length rule alone refuses the address above.
    EXPECT_TRUE(Matches(ReferencePattern(), local52 + "a" + domain));
    EXPECT_TRUE(Utilities::IsValidEmail("a@b.cd"));                           // 6
    EXPECT_FALSE(Utilities::IsValidEmail("a@b.c"));                           // 5
    EXPECT_FALSE(Utilities::IsValidEmail("ab@cd.e\xFF"));                     // not UTF-8
    // Length in the game's character units: "ü" is one.
    EXPECT_TRUE(Utilities::IsValidEmail("a\u00FC" + std::string(50, 'a') + domain));   // 64 units, 65 bytes
    EXPECT_FALSE(Utilities::IsValidEmail("a\u00FC" + std::string(51, 'a') + domain));

    // A looser check than the full one: six characters with an @ are enough here, although the
    // domain has no dot. Five characters with an @ fail, and so do seven without one.
    EXPECT_TRUE(Utilities::ShouldValidateEmail("abc@de"));
    EXPECT_FALSE(Utilities::ShouldValidateEmail("ab@de"));
    EXPECT_FALSE(Utilities::ShouldValidateEmail("abcdefg"));
}

TEST_F(UtilitiesTest, UnzipAndCopyTo)
{
    auto text = Utilities::Unzip(engine::GzipDeflate(R"({"result":{}})"));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"result":{}})");
    // Data that is not gzip gives an empty optional, not an exception.
    EXPECT_FALSE(Utilities::Unzip("plain text"));

    std::string data(40000, '\0');
    // 31 is odd, so each run of 256 bytes holds all byte values, including zero and line breaks. A
    // copy that treats the data as text would show.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31);
    std::istringstream in(data);
    std::ostringstream out;
    Utilities::CopyTo(in, out);
    EXPECT_EQ(out.str(), data);

    std::istringstream again(data);
    std::ostringstream broken;
    // Writes to this stream fail, and CopyTo has to report that by throwing instead of returning
    // as if the data had arrived.
    broken.setstate(std::ios::badbit);
    EXPECT_THROW(Utilities::CopyTo(again, broken), std::ios_base::failure);
}

} // namespace
